# Libraries of the browser build. Emscripten brings GLFW, WebGL 2 and OpenAL; the header-only
# libraries come from Debian's headers; Bullet, SQLite and Recast/Detour are compiled from the
# source archives named below, checked against their hashes and unpacked into the build folder.
set(SE_THIRD_PARTY_DIR "${PROJECT_SOURCE_DIR}/../shared/third_party" CACHE PATH
    "Folder holding the library source archives of the browser build")
set(SE_HEADER_ROOT "/usr/include" CACHE PATH "Where the header-only libraries' folders are")

function(se_unpack name archive sha256 out)
  set(file "${SE_THIRD_PARTY_DIR}/${archive}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${name}: ${file} is missing (set SE_THIRD_PARTY_DIR to the folder holding it)")
  endif()
  file(SHA256 "${file}" actual)
  if(NOT actual STREQUAL sha256)
    message(FATAL_ERROR "${name}: ${file} has sha256 ${actual}, expected ${sha256}")
  endif()
  set(root "${CMAKE_BINARY_DIR}/third_party")
  set(stamp "${root}/${archive}.unpacked")
  if(NOT EXISTS "${stamp}")
    file(ARCHIVE_EXTRACT INPUT "${file}" DESTINATION "${root}")
    file(WRITE "${stamp}" "${sha256}\n")
  endif()
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# Third-party code is built as it comes: its warnings are not ours to fix.
function(se_third_party_library name)
  add_library(${name} STATIC ${ARGN})
  target_compile_options(${name} PRIVATE -w)
endfunction()

se_unpack(Bullet "bullet_3.24+dfsg.orig.tar.xz" 43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7 root)
set(bullet "${root}/bullet3-3.24/src")
file(GLOB_RECURSE bullet_sources ${bullet}/LinearMath/*.cpp ${bullet}/BulletCollision/*.cpp
     ${bullet}/BulletDynamics/*.cpp)
# Threading back ends the browser build never starts.
list(FILTER bullet_sources EXCLUDE REGEX "TaskScheduler/|btThreads\\.cpp$")
se_third_party_library(se_bullet ${bullet_sources} ${bullet}/LinearMath/btThreads.cpp)
target_include_directories(se_bullet SYSTEM PUBLIC ${bullet})
# Two hundred small files over the same headers: in batches it builds in a fraction of the time.
set_target_properties(se_bullet PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)

se_unpack(SQLite "sqlite-amalgamation-3400100.tar.xz" b6be9aae2b92dd406dd68b905afc15cce5a0ca94b6235186591fcb2dac152e28 root)
set(sqlite "${root}/sqlite-amalgamation-3400100")
se_third_party_library(se_sqlite ${sqlite}/sqlite3.c)
target_include_directories(se_sqlite SYSTEM PUBLIC ${sqlite})
target_compile_definitions(se_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DQS=0)

se_unpack(Recast "recastnavigation-e75adf8.tar.xz" b5486cc4ccf6bd9b6a7144d6733c5329832035f23e97e479bd0da51a87727229 root)
set(recast "${root}/recastnavigation-e75adf8")
file(GLOB recast_sources ${recast}/Recast/Source/*.cpp ${recast}/Detour/Source/*.cpp)
se_third_party_library(se_recast ${recast_sources})
target_include_directories(se_recast SYSTEM PUBLIC ${recast}/Recast/Include ${recast}/Detour/Include)

# Only the header-only libraries' own folders, never all of /usr/include: a folder of links to them.
set(headers "${CMAKE_BINARY_DIR}/header_only")
foreach(folder nlohmann spdlog fmt CLI glm stb tweeny)
  if(NOT EXISTS "${SE_HEADER_ROOT}/${folder}")
    message(FATAL_ERROR "${SE_HEADER_ROOT}/${folder} is missing: scripts/setup installs the headers")
  endif()
  file(MAKE_DIRECTORY "${headers}")
  file(CREATE_LINK "${SE_HEADER_ROOT}/${folder}" "${headers}/${folder}" SYMBOLIC)
endforeach()
add_library(se_header_only INTERFACE)
# stb's headers name each other without their folder.
target_include_directories(se_header_only SYSTEM INTERFACE ${headers} ${headers}/stb)
# Debian's spdlog is built against an outside fmt; here both are used header-only.
target_compile_definitions(se_header_only INTERFACE SPDLOG_HEADER_ONLY SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)

add_library(CLI11::CLI11 ALIAS se_header_only)

# The implementations Debian ships compiled in libstb.
add_library(se_stb STATIC ${PROJECT_SOURCE_DIR}/cmake/web/StbImplementations.c)
target_link_libraries(se_stb PRIVATE se_header_only)
target_compile_options(se_stb PRIVATE -w)

set(SE_ENGINE_LIBRARIES se_header_only se_sqlite se_bullet se_recast se_stb)
set(SE_WEB_LINK_FLAGS -sUSE_GLFW=3 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2 -lopenal
    -sALLOW_MEMORY_GROWTH=1)

# Content errors, bad saves and refused options travel as exceptions, as on the desktop.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
