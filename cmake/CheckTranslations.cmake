# Runs lupdate over the sources into copies of the translation sources and
# fails when a text of the code has no finished translation, or when a
# translation is left over for a text the code no longer has.
# Takes LUPDATE, SOURCE_DIR, WORK_DIR and LANGUAGES.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(language ${LANGUAGES})
  set(name tessolina_${language}.ts)
  file(COPY "${SOURCE_DIR}/translations/${name}" DESTINATION "${WORK_DIR}")
  execute_process(
    COMMAND "${LUPDATE}" -silent -locations none "${SOURCE_DIR}/src" -ts "${WORK_DIR}/${name}"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ "${WORK_DIR}/${name}" text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \r\n]*<translation type=\"(unfinished|vanished|obsolete)\""
    stale "${text}")
  if(stale)
    message(FATAL_ERROR "translations/${name} is behind the code "
      "(build the target update_translations, then translate):\n${stale}")
  endif()
endforeach()
