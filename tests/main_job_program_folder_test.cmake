# The main job lays out the whole program folder: it builds the target
# program_folder, which holds every program built into the folder, among them
# the ten programs, the two outside stand-ins and the dialog program PMVDLG
# that shows their questions; and the build of the tests holds each of them.
#   cmake -DMAIN_JOB=scripts/main-job.sh -DPROGRAMS=program_folder.txt -DPROGRAM=dir -P main_job_program_folder_test.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${MAIN_JOB} build_lines REGEX "scripts/build\\.sh.*--target")
if(NOT build_lines MATCHES "--target( [^ ]+)* program_folder( |$)")
  message(FATAL_ERROR "the main job does not build the target program_folder:\n${build_lines}")
endif()
file(STRINGS ${PROGRAMS} programs)
foreach(program XQW_WIN VERILIST RQDX1SEK EPRESS PRESREP NEIRE EMBREP HIKAE ANCREP RQDX1TRL VIEWQVE2 CANDPICK FAILANG
                PMVDLG)
  if(NOT program IN_LIST programs)
    message(FATAL_ERROR "${program} is not among the programs of the program folder: ${programs}")
  endif()
endforeach()
foreach(program IN LISTS programs)
  if(NOT EXISTS ${PROGRAM}/${program})
    message(FATAL_ERROR "${program} is not in the program folder ${PROGRAM}")
  endif()
endforeach()
