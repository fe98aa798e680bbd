# The engine and game tests, built for WebAssembly and run under node. GoogleTest is compiled
# from the sources Debian ships with libgtest-dev.
set(SE_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${SE_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Test code is built for a quick build rather than for speed; the layers under test keep the
# page's optimisation.
foreach(target gtest gmock)
  target_compile_options(${target} PRIVATE -w -O1)
endforeach()

# Left out, with the reason: node has no display, no window system and cannot fork.
set(se_web_left_out
  engine/render/WindowTest.cpp          # opens windows on an X display
  engine/render/XWindowEvents.cpp       # plays the player through Xlib
  engine/audio/AudioDeviceTest.cpp      # records the device in forked copies of the program
  engine/core/ObjectExitTest.cpp        # exits a fresh copy of the program, started as a death test
  engine/platform/KeyValueStoreFailureTest.cpp  # a second copy of the game in a forked process
  engine/platform/KeyValueStoreFileTest.cpp     # locks held by forked processes
  game/audio/ShippedSoundsTest.cpp      # records the device in a forked process
  game/persistence/StoreSavingTypeFailureTest.cpp)  # a forked writer holds the save

# Tests that run but cannot pass under node: the C library words these errors its own way
# ("Symbolic link loop", "Filename too long"); a writer killed in a forked copy; its file system
# reads a folder as an empty file.
set(se_web_skipped
  KestrowIntegration.AKillWhileWritingLeavesWholeLinesAndTheNextStartGoesOn
  LocalNotifications.AFolderInTheFilesPlaceIsNamedAndNotificationsStayInMemory
  Validate.NamesAFileBehindALinkLoopAndGoesOn
  Cases/UnreadableContent.IsRefusedNamingTheFile/NameLongerThanTheFileSystemAllows
  Cases/UnreadableContent.IsRefusedNamingTheFile/SymbolicLinkLoop)
list(JOIN se_web_skipped ":" se_web_filter)

find_program(SE_NODE node REQUIRED)
function(se_web_test_suite name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  list(REMOVE_ITEM sources ${se_web_left_out})
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_executable(${name} ${sources} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE se_warnings gtest gmock)
  target_compile_options(${name} PRIVATE -O1)
  se_precompile(${name} <gtest/gtest.h> <gmock/gmock.h> <filesystem> <fstream>)
  se_unity(${name})
  target_compile_definitions(${name} PRIVATE
    SE_SOURCE_DIR="${PROJECT_SOURCE_DIR}" SE_ASSETS_DIR="${PROJECT_SOURCE_DIR}/assets")
  # The real file system and environment of the machine, as a native test program has, and its
  # exit: the statics' ends run as they do there.
  target_link_options(${name} PRIVATE ${SE_WEB_LINK_FLAGS} -sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${PROJECT_SOURCE_DIR}/cmake/web/NodeEnvironment.js")
  set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/NodeEnvironment.js)
  add_test(NAME ${name} COMMAND ${SE_NODE} --no-experimental-fetch $<TARGET_FILE:${name}> --gtest_filter=-${se_web_filter})
  set_tests_properties(${name} PROPERTIES TIMEOUT 1200 ENVIRONMENT "SE_TEST_TMP=${CMAKE_CURRENT_BINARY_DIR}/tmp")
endfunction()

enable_testing()
se_web_test_suite(engine_web_tests engine main.cpp)
target_link_libraries(engine_web_tests PRIVATE se_engine)
se_web_test_suite(game_web_tests game main.cpp support/AllocationCount.cpp)
target_link_libraries(game_web_tests PRIVATE se_engine se_game)
