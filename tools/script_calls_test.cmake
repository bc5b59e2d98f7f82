# quaywall-script as a user calls it: the help on standard output with exit
# code 0, and in Japanese on standard error with exit code 2 a wrong call, a
# script that cannot be read, a program folder that is not there and a line it
# does not understand.
#   cmake -DTOOL=quaywall-script -DPROGRAM=dir -DWORK=dir -P script_calls_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/unknown.qws "# a comment\nshow txt_gm1(1)\njump 3\nshow txt_gm1(1)\n")

# name | arguments (";" as ",") | exit code | stream that holds the text | text
set(calls
    "help|--help|0|out|終了コード"
    "short help|-h|0|out|cell GRID R C TEXT"
    "no argument||2|err|使い方: quaywall-script"
    "unknown option|${WORK}/unknown.qws,--quiet|2|err|知らないオプションです: --quiet"
    "option without its value|${WORK}/unknown.qws,--program-folder|2|err|--program-folder の後に"
    "two scripts|${WORK}/unknown.qws,${WORK}/unknown.qws|2|err|1 つだけ"
    "script missing|${WORK}/none.qws,--program-folder,${PROGRAM}|2|err|スクリプト ${WORK}/none.qws を読めません"
    "program folder missing|${WORK}/unknown.qws,--program-folder,${WORK}/none|2|out|プログラムのフォルダがないため、起動できません"
    "line not understood|${WORK}/unknown.qws,--program-folder,${PROGRAM}|2|err|3 行目: 解釈できない行です: jump 3")
foreach(call IN LISTS calls)
  string(REPLACE "|" ";" fields "${call}")
  list(GET fields 0 name)
  list(GET fields 1 arguments)
  list(GET fields 2 expected_code)
  list(GET fields 3 stream)
  list(GET fields 4 expected_text)
  string(REPLACE "," ";" arguments "${arguments}")
  execute_process(COMMAND ${TOOL} ${arguments} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  string(FIND "${${stream}}" "${expected_text}" at)
  if(NOT code EQUAL expected_code OR at EQUAL -1)
    message(SEND_ERROR "${name}: exit code ${code} (expected ${expected_code}), no \"${expected_text}\" on std${stream}:\n"
                       "out:\n${out}\nerr:\n${err}")
  endif()
  if(expected_code EQUAL 0 AND NOT err STREQUAL "")
    message(SEND_ERROR "${name}: the help wrote to standard error:\n${err}")
  endif()
endforeach()
