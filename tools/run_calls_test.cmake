# quaywall-run as a script calls it, in a scratch program folder (the
# programs linked, the shipped data copied): the help, wrong calls and
# projects that cannot be opened end before anything is written into the
# program folder; a chain that cannot complete because a program is missing
# ends with 1.
#   cmake -DTOOL=quaywall-run -DPROGRAM=dir -DPROGRAMS=program_folder.txt -DWORK=dir -P run_calls_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(folder ${WORK}/program)
file(MAKE_DIRECTORY ${folder})
file(STRINGS ${PROGRAMS} programs)
file(GLOB shipped RELATIVE ${PROGRAM} ${PROGRAM}/*)
foreach(name IN LISTS shipped)
  if(name IN_LIST programs)
    file(CREATE_LINK ${PROGRAM}/${name} ${folder}/${name} SYMBOLIC)
  else()
    file(COPY ${PROGRAM}/${name} DESTINATION ${folder})
  endif()
endforeach()

# Every file of the folder with its contents' hash.
function(folder_state out)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  list(SORT files)
  set(state)
  foreach(name IN LISTS files)
    file(SHA1 ${folder}/${name} hash)
    list(APPEND state "${name}:${hash}")
  endforeach()
  set(${out} "${state}" PARENT_SCOPE)
endfunction()

file(WRITE ${WORK}/BROKEN.zd2 "not a project\n")
file(WRITE ${WORK}/NOTES.txt "not a project\n")
file(COPY_FILE ${folder}/SAMPLE.zd2 ${WORK}/SAMPLE.zd2)

# name | arguments (";" as ",") | exit code | stream that holds the text | text
set(calls
    "help|--help|0|out|終了コード"
    "help names a refused input|--help|0|out|ページにある入力できる範囲外の値"
    "short help|-h|0|out|--answers FILE"
    "no argument||2|err|使い方: quaywall-run"
    "unknown option|${WORK}/SAMPLE.zd2,--quiet|2|err|知らないオプションです: --quiet"
    "option without its value|${WORK}/SAMPLE.zd2,--answers|2|err|--answers の後に"
    "two projects|${WORK}/SAMPLE.zd2,${WORK}/SAMPLE.zd2|2|err|1 つだけ"
    "answers file missing|${WORK}/SAMPLE.zd2,--answers,${WORK}/NONE.txt|2|err|答えのファイル"
    "project missing|${WORK}/NONE.zd2|2|err|を開けませんでした"
    "project damaged|${WORK}/BROKEN.zd2|2|err|を開けませんでした"
    "not a project file|${WORK}/NOTES.txt|2|err|プロジェクトファイル (.zd2、.xqw) ではありません")
folder_state(before)
foreach(call IN LISTS calls)
  string(REPLACE "|" ";" fields "${call}")
  list(GET fields 0 name)
  list(GET fields 1 arguments)
  list(GET fields 2 expected_code)
  list(GET fields 3 stream)
  list(GET fields 4 expected_text)
  string(REPLACE "," ";" arguments "${arguments}")
  if(NOT arguments STREQUAL "" AND NOT name MATCHES "help|no argument")
    list(PREPEND arguments --program-folder ${folder})
  endif()
  execute_process(COMMAND ${TOOL} ${arguments} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
  string(FIND "${${stream}}" "${expected_text}" at)
  if(NOT code EQUAL expected_code OR at EQUAL -1)
    message(SEND_ERROR "${name}: exit code ${code} (expected ${expected_code}), no \"${expected_text}\" on std${stream}:\n"
                       "out:\n${out}\nerr:\n${err}")
  endif()
  if(expected_code EQUAL 0 AND NOT err STREQUAL "")
    message(SEND_ERROR "${name}: the help wrote to standard error:\n${err}")
  endif()
  if(expected_code EQUAL 2 AND NOT out STREQUAL "")
    message(SEND_ERROR "${name}: a call that ran nothing printed on standard output:\n${out}")
  endif()
  folder_state(after)
  if(NOT after STREQUAL before)
    message(SEND_ERROR "${name}: the program folder changed")
    set(before "${after}")
  endif()
endforeach()

# The chain stops at the embedment engine, which is not in the folder: the run
# did not complete.
file(REMOVE ${folder}/NEIRE)
execute_process(COMMAND ${TOOL} ${WORK}/SAMPLE.zd2 --program-folder ${folder}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE code)
string(FIND "${out}" "計算は NEIRE (9 段階の 5 番目) で中止しました" stopped)
# It says which program the folder lacks and how a program folder is laid out.
string(FIND "${out}" "NEIRE がプログラムフォルダ ${folder} にないか、起動できません。" missing)
string(FIND "${out}" "VERILIST、RQDX1SEK、EPRESS、PRESREP、NEIRE、EMBREP、HIKAE、ANCREP、RQDX1TRL) と FAILANG" layout)
# The data files in the words of a user of an installed program folder, who
# has no source tree and no build.
string(FIND "${out}" "計算用のデータファイル (矢板・腹起し・タイ材の断面性能表、帳票のテンプレートと図など) を並べて置きます。"
       data_files)
if(NOT code EQUAL 1 OR stopped EQUAL -1 OR missing EQUAL -1 OR layout EQUAL -1 OR data_files EQUAL -1)
  message(SEND_ERROR "missing program: exit code ${code} (expected 1):\n${out}\n${err}")
endif()
foreach(build_word IN ITEMS "main-job.sh" "data/ の" "同じ構成")
  string(FIND "${out}" "${build_word}" at)
  if(NOT at EQUAL -1)
    message(SEND_ERROR "missing program: the message speaks of the build (${build_word}):\n${out}")
  endif()
endforeach()
# The stop box and the mark of the stopped run name the step in the system's
# code page 932, as the main window writes them: "根入れ長の計算 (NEIRE)".
string(FIND "${err}" "[計算実行] 根入れ長の計算 (NEIRE) のプログラムが見つかりません。" box)
file(READ ${folder}/CAL_STOP.INF mark HEX)
string(FIND "${mark}" "8daa93fc82ea92b782cc8c768e5a20284e4549524529" step)
if(box EQUAL -1 OR step EQUAL -1)
  message(SEND_ERROR "missing program: the stop box or CAL_STOP.INF (${mark}) does not name the step:\n${err}")
endif()
