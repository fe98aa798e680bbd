# The page: squad-escort.js and .wasm, the packed assets (.data) and index.html, in one folder
# that any static web server can serve.
set(SE_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the browser build writes the page")
file(GLOB_RECURSE se_web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)

# Links the game with its packed assets; the options after the target name say where it runs.
function(se_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE ${SE_WEB_LINK_FLAGS} ${ARGN}
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
    # Level designs are sources of the level files, not content the game reads.
    "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/Levels/Designs")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${se_web_assets})
endfunction()

set_target_properties(squad-escort PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SE_WEB_PAGE_DIR}")
# The same program runs in a page and under node (headless runs by hand). The exit-time cleanup
# stays off: in a page, main hands the loop to the browser and never ends (the browser drops the
# heap on unload), so the cleanup would only run where main returns early, under the input,
# sound and storage callbacks the page still has registered.
se_web_program(squad-escort -sENVIRONMENT=web,node)
set_property(TARGET squad-escort APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/index.html)
add_custom_command(TARGET squad-escort POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/cmake/web/index.html ${SE_WEB_PAGE_DIR}/index.html)

# The game for the tests' bot runs under node, with the exit-time cleanup on, so that the end of
# every static runs as it does on the desktop.
add_executable(squad-escort-node src/app/main.cpp)
target_link_libraries(squad-escort-node PRIVATE se_warnings se_app se_game se_engine CLI11::CLI11)
se_web_program(squad-escort-node -sENVIRONMENT=node -sEXIT_RUNTIME=1)
