# A player's progress carried from one data folder to another in a progress file, through the
# command line: each run's exit code and what it says. A damaged, foreign or missing file, or
# a command line that names the wrong things, is refused and changes nothing.
#   cmake -DLONGSHOT=... -DTEMP=... -DSEED=seed_progress.scn -DPRINT=print_progress.scn
#         -DFOREIGN=any.scn -P carries_progress.cmake
file(REMOVE_RECURSE "${TEMP}")
file(MAKE_DIRECTORY "${TEMP}")
set(failures "")

# Runs longshot with the arguments after CODE and PATTERN; fails unless it ends with CODE and
# what it prints matches PATTERN.
function(expect code pattern)
    execute_process(COMMAND "${LONGSHOT}" ${ARGN} RESULT_VARIABLE got OUTPUT_VARIABLE out
                    ERROR_VARIABLE err)
    if(NOT got STREQUAL "${code}" OR NOT "${out}${err}" MATCHES "${pattern}")
        set(failures "${failures}\nlongshot ${ARGN}: exit ${got}, expected ${code} and "
                     "\"${pattern}\"; it said:\n${out}${err}" PARENT_SCOPE)
    endif()
endfunction()

set(player "${TEMP}/player")
set(other "${TEMP}/other")
set(file "${TEMP}/progress.json")
set(kept "store cash = int 1234\nstore volume = float 0.3\nstore name = text \"Zoë O'Neil 🎯\"")
expect(0 "" --headless --script "${SEED}" --data-dir "${player}")
expect(0 "${kept}" --headless --script "${PRINT}" --data-dir "${player}")

expect(0 "exported 3 keys from .*progress.db to ${file}" --export-progress "${file}"
       --data-dir "${player}")
expect(0 "imported 3 keys from ${file} into .*other/progress.db" --import-progress "${file}"
       --data-dir "${other}")
expect(0 "${kept}" --headless --script "${PRINT}" --data-dir "${other}")

# A file damaged on the way, another program's file, a file that is not there.
file(READ "${file}" text)
string(REPLACE "1234" "9999" damaged "${text}")
file(WRITE "${TEMP}/damaged.json" "${damaged}")
expect(1 "cannot import .*damaged.json: it is damaged \\(its checksum does not match what it holds\\); the progress in .*other is as it was"
       --import-progress "${TEMP}/damaged.json" --data-dir "${other}")
expect(1 "cannot import .*: it is not a Longshot progress file" --import-progress "${FOREIGN}"
       --data-dir "${other}")
expect(1 "cannot import .*missing.json: there is no such file" --import-progress
       "${TEMP}/missing.json" --data-dir "${TEMP}/never")
expect(0 "${kept}" --headless --script "${PRINT}" --data-dir "${other}")

# Nothing to export, or an export over the store itself.
expect(1 "cannot export: .*never holds no saved progress" --export-progress "${TEMP}/none.json"
       --data-dir "${TEMP}/never")
expect(1 "cannot export to .*progress.db: it is the progress store itself" --export-progress
       "${player}/progress.db" --data-dir "${player}")
if(EXISTS "${TEMP}/never" OR EXISTS "${TEMP}/none.json")
    set(failures "${failures}\na refused run left a folder or a file")
endif()

# Command lines that name the wrong things: exit 2, with the reason.
expect(2 "--export-progress needs a progress file" --export-progress)
expect(2 "--export-progress and --import-progress go one at a time" --export-progress a.json
       --import-progress b.json)
expect(2 "--import-progress goes alone, with --data-dir at most, not with --headless"
       --import-progress "${file}" --headless)
expect(2 "--export-progress goes alone, with --data-dir at most, not with --script"
       --script "${SEED}" --export-progress "${file}")

file(REMOVE_RECURSE "${TEMP}")
if(failures)
    message(FATAL_ERROR "${failures}")
endif()
