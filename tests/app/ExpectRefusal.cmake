# Runs the program with ARGS (separated by commas) and fails unless it exits
# with code 2 after one line on stderr that matches MATCH.
# cmake -DPROGRAM=<squad-escort> -DARGS=a,b -DMATCH=<regex> -P ExpectRefusal.cmake
string(REPLACE "," ";" args "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX MATCHALL "\n" lines "${err}")
list(LENGTH lines count)
if(NOT code STREQUAL "2" OR NOT err MATCHES "${MATCH}" OR NOT count EQUAL 1)
  message(FATAL_ERROR "squad-escort ${args}: expected exit code 2 and one line matching '${MATCH}', "
                      "got ${code} with ${count} lines:\n${err}${out}")
endif()
