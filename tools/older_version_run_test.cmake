# quaywall-run on a project read from an older file version: the records the
# older file lacks take their defaults, so Run asks whether to save the
# project first. Without answers, and with an answer the question cannot
# take, the question takes No, the chain runs and nothing is saved; the log
# shows the answer beside the question. With yes, the project is saved in the
# current version with its companion files before the chain runs, and the
# log names each file written.
#   cmake -DTOOL=quaywall-run -DPROGRAM=dir -DWORK=dir -P older_version_run_test.cmake
cmake_minimum_required(VERSION 3.25)

# The sample as version 8 wrote it into `folder`: no structure mode on line 3
# and no last block (the projection reference). The bytes are code page 932
# with CR LF.
function(write_older_project folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C sed -e "1s/<9>/<8>/" -e 3d -e "$d" ${PROGRAM}/SAMPLE.zd2
                  OUTPUT_FILE ${folder}/OLDER.zd2 RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the older project could not be made from ${PROGRAM}/SAMPLE.zd2")
  endif()
endfunction()

# Runs the older project of `folder` with the answers `answers` ("" for no
# answers file) and checks the exit code 0, the completed chain and the log
# line of the save question.
function(run_older folder answers logged_answer)
  set(answer_options)
  if(NOT answers STREQUAL "")
    file(WRITE ${folder}.answers "${answers}\n")
    set(answer_options --answers ${folder}.answers)
  endif()
  execute_process(COMMAND ${TOOL} ${folder}/OLDER.zd2 --program-folder ${PROGRAM} ${answer_options}
                  OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "quaywall-run ended with ${code}:\n${printed}\n${errors}")
  endif()
  string(FIND "${errors}" "[保存確認] 検討条件が更新されています。保存しますか？ -> ${logged_answer}\n" asked)
  string(FIND "${printed}" "計算は完了しました" completed)
  if(asked EQUAL -1 OR completed EQUAL -1)
    message(FATAL_ERROR "the save question was not logged with \"${logged_answer}\" or the chain did not complete:\n"
                        "${printed}\n${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

# No answer, and an answer the save question cannot take: nothing is saved.
foreach(case "no_answers||No" "refused|maybe|No (「maybe」はこの確認のボタンにないため断りました)")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 answers)
  list(GET fields 2 logged_answer)
  set(folder ${WORK}/${name})
  write_older_project(${folder})
  file(COPY_FILE ${folder}/OLDER.zd2 ${folder}.zd2)
  run_older(${folder} "${answers}" "${logged_answer}")
  file(GLOB left RELATIVE ${folder} ${folder}/*)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${folder}/OLDER.zd2 ${folder}.zd2
                  RESULT_VARIABLE changed)
  string(FIND "${errors}" "[保存]" saved)
  if(NOT left STREQUAL "OLDER.zd2" OR NOT changed EQUAL 0 OR NOT saved EQUAL -1)
    message(FATAL_ERROR "${name}: the run saved something: ${left}\n${errors}")
  endif()
endforeach()

# Yes: the project and its three companion files are written, each logged.
set(folder ${WORK}/yes)
write_older_project(${folder})
run_older(${folder} "yes" "Yes")
file(STRINGS ${folder}/OLDER.zd2 first_line LIMIT_COUNT 1)
if(NOT first_line MATCHES "<9>")
  message(FATAL_ERROR "yes did not save the project in the current version: ${first_line}")
endif()
foreach(name OLDER.zd2 OLDER.KYT OLDER.PCY OLDER.HKS)
  string(FIND "${errors}" "[保存] ${folder}/${name} を書き込みました" logged)
  if(NOT EXISTS ${folder}/${name} OR logged EQUAL -1)
    message(FATAL_ERROR "yes: ${name} was not written or not logged:\n${errors}")
  endif()
endforeach()
