# Runs longshot with --sound-out into a fresh folder and fails unless the run ends well and
# leaves a WAV file there that holds sound: a RIFF/WAVE header and more than the header.
#   cmake -DLONGSHOT=... -DTEMP=... "-DARGS=--headless;--script;FILE" -P writes_a_sound_file.cmake
file(REMOVE_RECURSE "${TEMP}")
file(MAKE_DIRECTORY "${TEMP}")
set(wav "${TEMP}/mix.wav")
execute_process(COMMAND "${LONGSHOT}" ${ARGS} --sound-out "${wav}"
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE errors)
set(problem "")
if(NOT code EQUAL 0)
    set(problem "ended with ${code}: ${errors}")
elseif(NOT EXISTS "${wav}")
    set(problem "wrote no sound file")
else()
    file(SIZE "${wav}" size)
    file(READ "${wav}" header LIMIT 12 HEX)
    # "RIFF", four bytes of size, "WAVE"
    if(size LESS_EQUAL 44 OR NOT header MATCHES "^52494646........57415645$")
        set(problem "wrote ${size} bytes that are no WAV file of sound")
    endif()
endif()
file(REMOVE_RECURSE "${TEMP}")
if(problem)
    message(FATAL_ERROR "longshot ${ARGS} --sound-out ${problem}")
endif()
