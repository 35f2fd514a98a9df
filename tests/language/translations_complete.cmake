# Gathers the texts of the sources into a copy of the .ts file, as the
# update_translations target does: each must be there already, translated,
# and nothing else. Without this an English desktop would show a new text
# in Japanese, and nothing would say so.
# Variables: LUPDATE, GENERATE_PROJECT (Qt's script), PROJECT (its input),
# TS_FILE, WORK_DIR.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copy "${WORK_DIR}/orvendal_en.ts")
file(COPY_FILE "${TS_FILE}" "${copy}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${PROJECT}" "-DOUT_FILE=${WORK_DIR}/project.json" -P "${GENERATE_PROJECT}"
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" -ts "${copy}" -locations none -no-obsolete
    OUTPUT_VARIABLE report
    COMMAND_ERROR_IS_FATAL ANY)

file(READ "${TS_FILE}" kept)
file(READ "${copy}" gathered)
if(NOT kept STREQUAL gathered)
  execute_process(COMMAND diff -u "${TS_FILE}" "${copy}")
  message(FATAL_ERROR "${TS_FILE} does not hold the sources' texts: build update_translations and translate.\n${report}")
endif()
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished)\"" untranslated "${kept}")
if(untranslated)
  message(FATAL_ERROR "Not translated:\n${untranslated}")
endif()
string(REGEX MATCHALL "<translation></translation>" empty "${kept}")
if(empty)
  message(FATAL_ERROR "Empty translations in ${TS_FILE}")
endif()
