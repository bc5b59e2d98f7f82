# quaywall-run on a project read from an older file version, with no answers:
# the records the older file lacks take their defaults, so Run asks whether to
# save the project first; the question takes No, the chain runs and nothing is
# saved.
#   cmake -DTOOL=quaywall-run -DPROGRAM=dir -DWORK=dir -P older_version_run_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# The sample as version 8 wrote it: no structure mode on line 3 and no last
# block (the projection reference). The bytes are code page 932 with CR LF.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C sed -e "1s/<9>/<8>/" -e 3d -e "$d" ${PROGRAM}/SAMPLE.zd2
                OUTPUT_FILE ${WORK}/OLDER.zd2 RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the older project could not be made from ${PROGRAM}/SAMPLE.zd2")
endif()
file(COPY_FILE ${WORK}/OLDER.zd2 ${WORK}.zd2)

execute_process(COMMAND ${TOOL} ${WORK}/OLDER.zd2 --program-folder ${PROGRAM}
                OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quaywall-run ended with ${code}:\n${printed}\n${errors}")
endif()
string(FIND "${errors}" "保存しますか" asked)
string(FIND "${printed}" "計算は完了しました" completed)
if(asked EQUAL -1 OR completed EQUAL -1)
  message(FATAL_ERROR "the save question was not asked or the chain did not complete:\n${printed}\n${errors}")
endif()
file(GLOB left RELATIVE ${WORK} ${WORK}/*)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/OLDER.zd2 ${WORK}.zd2
                RESULT_VARIABLE changed)
if(NOT left STREQUAL "OLDER.zd2" OR NOT changed EQUAL 0)
  message(FATAL_ERROR "the run saved something: ${left}")
endif()
