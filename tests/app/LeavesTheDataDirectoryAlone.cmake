# Runs the program as a player would, with the home folder at an empty folder
# of its own, and fails if a run without --save created or changed anything
# there: content checks and bot runs play on a throw-away save.
# cmake -DPROGRAM=<squad-escort> -DROOT=<folder to use> -P LeavesTheDataDirectoryAlone.cmake

function(run)
  execute_process(COMMAND ${PROGRAM} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "squad-escort ${ARGN} exited with ${code}:\n${out}${err}")
  endif()
endfunction()

# Every folder and file under the home folder, with the files' hashes.
function(snapshot into)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true "${ROOT}/home/*")
  set(listed "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${entry}")
      list(APPEND listed "${entry}")
    else()
      file(SHA256 "${entry}" hash)
      list(APPEND listed "${entry}=${hash}")
    endif()
  endforeach()
  set(${into} "${listed}" PARENT_SCOPE)
endfunction()

function(expect_unchanged before what)
  snapshot(now)
  if(NOT "${now}" STREQUAL "${before}")
    message(FATAL_ERROR "${what} changed the home folder:\nbefore: ${before}\nafter: ${now}")
  endif()
endfunction()

file(REMOVE_RECURSE "${ROOT}")
file(MAKE_DIRECTORY "${ROOT}/home")
set(ENV{HOME} "${ROOT}/home")
unset(ENV{XDG_DATA_HOME})

run(validate)
expect_unchanged("" "validate")
run(--headless --frames 60)
run(--headless --scene UiDemo --frames 300)
run(--headless --bot --levels 1 --time-limit 2)
run(--screenshot "${ROOT}/shot.png" --screenshot-frame 3)
expect_unchanged("" "a headless run")

# Beside a player's save (its sound switched off by a run on it), bot runs and
# checks leave it exactly as it was.
run(--headless --scene UiDemo --frames 300 --save "${ROOT}/home/.local/share/squad-escort/save.db")
snapshot(withSave)
run(--headless --scene UiDemo --frames 300)
run(--bot --levels 2 --time-limit 2)
run(validate)
expect_unchanged("${withSave}" "a headless run beside the player's save")
