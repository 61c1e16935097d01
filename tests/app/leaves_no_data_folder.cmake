# Runs longshot with a temporary folder of its own (TMPDIR) and fails when the run leaves
# anything in it, whatever the run's exit code.
#   cmake -DLONGSHOT=... -DTEMP=... "-DARGS=--headless;--script;FILE" -P leaves_no_data_folder.cmake
file(REMOVE_RECURSE "${TEMP}")
file(MAKE_DIRECTORY "${TEMP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${TEMP}" "${LONGSHOT}" ${ARGS}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_QUIET)
file(GLOB left "${TEMP}/*")
file(REMOVE_RECURSE "${TEMP}")
if(left)
    message(FATAL_ERROR "longshot ${ARGS} (exit ${code}) left behind: ${left}")
endif()
