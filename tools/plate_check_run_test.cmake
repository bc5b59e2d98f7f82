# Runs the anchor-plate sample headless as the README shows it: the answers
# file takes CANDPICK's choice first, then the yes that starts the plate's
# section check, whose results and report chapter must follow the summary.
# The log shows each question beside the answer it took. Answered no, the
# run says, as the summary chapter of its report does, that the plate's
# section was not checked; answered yes, the summary carries the check.
#   cmake -DTOOL=quaywall-run -DPROGRAM=dir -DANSWERS=file -P plate_check_run_test.cmake
file(WRITE ${ANSWERS} "0\nno\n")
execute_process(COMMAND ${TOOL} ${PROGRAM}/SAMPLE_PLATE.zd2 --program-folder ${PROGRAM} --answers ${ANSWERS}
                OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE code)
file(READ ${PROGRAM}/RQDX0000.PDT summary)
string(FIND "${printed}" "控え版の断面計算は行っていません。" not_run_at)
string(FIND "${summary}" "$0  FKEKKANC.PFM" summary_not_run_at)
if(NOT code EQUAL 0 OR not_run_at EQUAL -1 OR summary_not_run_at EQUAL -1)
  message(FATAL_ERROR "the run without the plate's section check does not say so:\n${printed}\n${errors}")
endif()

file(WRITE ${ANSWERS} "0\nyes\n")
file(REMOVE ${PROGRAM}/RQDX3031.PDT)
execute_process(COMMAND ${TOOL} ${PROGRAM}/SAMPLE_PLATE.zd2 --program-folder ${PROGRAM} --answers ${ANSWERS}
                OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quaywall-run ended with ${code}:\n${printed}\n${errors}")
endif()
string(FIND "${printed}" "控え版断面計算結果" check_at)
string(FIND "${printed}" "満足しない照査があります" failure_at)
if(check_at EQUAL -1 OR NOT failure_at EQUAL -1 OR NOT EXISTS ${PROGRAM}/RQDX3031.PDT)
  message(FATAL_ERROR "the plate's section check did not run or did not pass:\n${printed}\n${errors}")
endif()
string(REGEX MATCH "\\[CANDPICK\\] [^\n]* -> 0\n" chosen "${errors}")
string(FIND "${errors}" "[計算実行] 引き続き、控え版の断面計算を行いますか？ -> Yes\n" check_asked)
if(chosen STREQUAL "" OR check_asked EQUAL -1)
  message(FATAL_ERROR "the answers were not logged beside their questions:\n${errors}")
endif()
file(READ ${PROGRAM}/RQDX0000.PDT summary)
string(FIND "${printed}" "控え版の断面計算は行っていません。" not_run_at)
string(FIND "${summary}" "$0  FKEKKA20.PFM" summary_check_at)
if(NOT not_run_at EQUAL -1 OR summary_check_at EQUAL -1)
  message(FATAL_ERROR "the summary does not carry the plate's section check:\n${printed}")
endif()
