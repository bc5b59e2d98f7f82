# Runs a page script with quaywall-script and compares what it prints with
# the expected output beside it.
#   cmake -DTOOL=... -DSCRIPT=x.qws -DEXPECTED=x.out -DPROGRAM=dir -P run_script_test.cmake
execute_process(COMMAND ${TOOL} ${SCRIPT} --program-folder ${PROGRAM}
                OUTPUT_VARIABLE printed ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "quaywall-script ended with ${code}:\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT printed STREQUAL expected)
  message(FATAL_ERROR "printed:\n${printed}\nexpected:\n${expected}\n${errors}")
endif()
