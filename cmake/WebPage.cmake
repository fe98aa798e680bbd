# The page: squad-escort.js and .wasm, the packed assets (.data) and index.html, in one folder
# that any static web server can serve.
set(SE_WEB_PAGE_DIR "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the browser build writes the page")
set_target_properties(squad-escort PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${SE_WEB_PAGE_DIR}" SUFFIX ".js")
target_link_options(squad-escort PRIVATE ${SE_WEB_LINK_FLAGS}
  # The same program runs in a page and under node (headless bot runs).
  -sENVIRONMENT=web,node
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  # Level designs are sources of the level files, not content the game reads.
  "SHELL:--exclude-file ${PROJECT_SOURCE_DIR}/assets/Levels/Designs")
set_property(TARGET squad-escort APPEND PROPERTY LINK_DEPENDS
  ${PROJECT_SOURCE_DIR}/cmake/web/index.html)
file(GLOB_RECURSE se_web_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_property(TARGET squad-escort APPEND PROPERTY LINK_DEPENDS ${se_web_assets})
add_custom_command(TARGET squad-escort POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/cmake/web/index.html ${SE_WEB_PAGE_DIR}/index.html)
