# Shared build rules of the project.
#
# The program folder: every program and every shipped data file lands in
# ${PMV_PROGRAM_DIR}, laid out as it is shipped.
set(PMV_PROGRAM_DIR ${CMAKE_BINARY_DIR}/program CACHE INTERNAL "program folder")
file(MAKE_DIRECTORY ${PMV_PROGRAM_DIR})
# Helper programs that only tests start (probes), kept out of the program
# folder so that it holds what ships.
set(PMV_TEST_PROGRAM_DIR ${CMAKE_BINARY_DIR}/test-programs CACHE INTERNAL "test helper programs")
# The chain's programs without the sanitizers: in the sanitizer build, built
# by a release build of their own (tests/CMakeLists.txt) for the tests that
# run the whole chain on many designs; in a release build, the program folder.
if(PMV_SANITIZE)
  set(PMV_RELEASE_PROGRAM_DIR ${CMAKE_BINARY_DIR}/release/program CACHE INTERNAL "release programs of the chain")
else()
  set(PMV_RELEASE_PROGRAM_DIR ${PMV_PROGRAM_DIR} CACHE INTERNAL "release programs of the chain")
endif()

set(PMV_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
set(PMV_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
# The sanitizer build is the test build: -O1 keeps the sanitizers' reports
# exact and compiles in little more than half the time of -O2; line tables
# (-g1) are all a report's stack trace needs.
#
# It must also fit a small disk: each of the hundred-odd test executables
# links most of the libraries, and the sanitizers' data makes every copy
# large. The line tables are compressed (-gz), each function and object has a
# section of its own so that a link keeps only what the executable reaches,
# and executables are linked at a fixed address, which drops the relocation
# table of the sanitizers' data. Together they take the build from 3.1 to
# 2.0 GB.
set(PMV_SANITIZER_BUILD_FLAGS -O1 -g1 -gz -ffunction-sections -fdata-sections)
set(PMV_SANITIZER_LINK_FLAGS -gz -no-pie -Wl,--gc-sections)
# Test sources are compiled without optimisation: they are mostly gtest
# macros and fixtures, which compile in about 60 % of the time at -O0, while
# the tests spend their time in the code under test, which keeps -O1. A test
# executable calls all of its own code, so its sources keep one section per
# kind: the per-function sections would only make their objects larger.
set(PMV_SANITIZER_TEST_FLAGS -O0 -g1 -fno-function-sections -fno-data-sections)

# The hundred-odd test executables each link most of the libraries: lld links
# them about four times as fast as the default linker, from the same objects.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld PMV_HAS_LLD)
if(PMV_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Warnings and sanitizers for every target of the project.
function(pmv_common_options target)
  set_property(GLOBAL APPEND PROPERTY PMV_TARGETS ${target})
  target_compile_options(${target} PRIVATE ${PMV_WARNINGS})
  if(PMV_SANITIZE)
    target_compile_options(${target} PRIVATE ${PMV_SANITIZER_FLAGS} ${PMV_SANITIZER_BUILD_FLAGS})
    target_link_options(${target} PRIVATE ${PMV_SANITIZER_FLAGS} ${PMV_SANITIZER_LINK_FLAGS})
  else()
    # Each function and object in a section of its own, so that a program's
    # link keeps only what it calls (see pmv_program).
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
  endif()
endfunction()

# The system's text is code page 932 in memory: string literals of every
# target except the Qt view are compiled to CP932 bytes.
function(pmv_target target)
  pmv_common_options(${target})
  target_compile_options(${target} PRIVATE -fexec-charset=CP932)
endfunction()

# The options of a test source: its own optimisation level in the sanitizer
# build (the precompiled header of the tests takes the same).
function(pmv_test_options target)
  if(PMV_SANITIZE)
    target_compile_options(${target} PRIVATE ${PMV_SANITIZER_TEST_FLAGS})
  endif()
endfunction()

# pmv_tool(target): a program no test runs (a generator of data/, the
# benchmark). The sanitizer build is the test build: there it is built only
# when asked for by name, which spares every build of the tests its compile
# and sanitized link.
function(pmv_tool target)
  pmv_target(${target})
  if(PMV_SANITIZE)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()

# A target whose literals stay UTF-8 (the Qt view only).
function(pmv_target_utf8 target)
  pmv_common_options(${target})
endfunction()

# pmv_library(name [ONE_UNIT [SEPARATE_SOURCES source...]] SOURCES ... LIBS ...): a library of
# the project.
#
# ONE_UNIT: with PMV_ONE_UNIT (the sanitizer build's default) the sources
# compile as one unit, which parses the shared headers and instantiates the
# standard templates once instead of once per source; SEPARATE_SOURCES keeps
# apart the sources whose file-local names clash with another source's. The
# release build keeps one object per source, so that a program links only
# the objects it uses.
function(pmv_library name)
  cmake_parse_arguments(ARG "ONE_UNIT" "" "SOURCES;LIBS;SEPARATE_SOURCES" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  pmv_target(${name})
  if(ARG_ONE_UNIT AND PMV_ONE_UNIT)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    set_source_files_properties(${ARG_SEPARATE_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
endfunction()

# pmv_program(NAME name SOURCES ... LIBS ...): a program of the program folder,
# built under its system name (EPRESS, NEIRE, ...).
function(pmv_program)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_LIBS})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PMV_PROGRAM_DIR})
  # Run starts nine of these one after another: linking the C++ runtime in
  # saves each start the loading of its shared library, and a program at a
  # fixed address saves the loader the relocation of some 3,000 pointers (and
  # the copies of the pages that hold them). The Qt programs, which Qt wants
  # position-independent, are not made here. Dropping the sections no call
  # reaches (much of the C++ runtime's) shrinks a program's code by a third
  # or more, and with it the pages a start maps.
  if(NOT PMV_SANITIZE)
    target_link_options(${ARG_NAME} PRIVATE -static-libstdc++ -static-libgcc -no-pie -Wl,--gc-sections)
  endif()
  pmv_target(${ARG_NAME})
endfunction()

# Every plain name a target links must be a target of the tree: a missing or
# misspelt library fails the configure instead of the link.
function(pmv_check_links)
  get_property(targets GLOBAL PROPERTY PMV_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(libs ${target} LINK_LIBRARIES)
    foreach(lib IN LISTS libs)
      if(lib AND NOT lib MATCHES "::|^-|^/|^\\$<" AND NOT lib STREQUAL CMAKE_DL_LIBS AND NOT TARGET ${lib})
        message(FATAL_ERROR "${target} links ${lib}, which no folder of the tree defines")
      endif()
    endforeach()
  endforeach()
endfunction()

# pmv_test(name [SEPARATE_SOURCES [source...]] SOURCES ... LIBS ... [SHARDS n] [COST s]): a GoogleTest executable
# run by CTest. Every test links the test-support library of tests/support; tests
# find the program folder and the source tree through tests/support/test_paths.h.
#
# An executable runs as one CTest test (or as n shards of its cases, for the
# executables whose cases run whole programs): starting and ending a
# sanitized process costs more than most cases, so one process per case would
# spend the run on starts. A failing case is still named in the log: GoogleTest
# ends its output with the list of failed cases, and CTest prints the output
# of every failing test.
#
# COST s: about the seconds each of its CTest tests takes in the sanitizer
# build, given to the long ones. CTest starts the dearest tests first; a fresh
# build keeps no timings of an earlier run, and a long test started last would
# end the run alone on one core.
function(pmv_test name)
  cmake_parse_arguments(ARG "UTF8" "SHARDS;COST" "SOURCES;LIBS;SEPARATE_SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support test_paths GTest::gtest GTest::gmock GTest::gtest_main)
  if(ARG_UTF8)
    pmv_target_utf8(${name})
    pmv_test_options(${name})
  else()
    pmv_target(${name})
    pmv_test_options(${name})
    # gtest, gmock and the common standard headers come precompiled
    # (tests/support/test_pch.h): the compile options match those of test_pch.
    target_precompile_headers(${name} REUSE_FROM test_pch)
    target_compile_options(${name} PRIVATE -Winvalid-pch)
  endif()
  # The sources of a test executable compile as one unit: they share the
  # parsing of their headers and the instantiations of gtest's templates.
  # SEPARATE_SOURCES followed by sources keeps those apart, the ones whose
  # file-local helpers share names with another source's; alone, it keeps
  # every source apart.
  # A unit that includes the sources makes gcc take their fixtures, which live
  # in unnamed namespaces, for types of a header: -Wsubobject-linkage would
  # warn about every test of such a fixture.
  if(NOT "SEPARATE_SOURCES" IN_LIST ARG_KEYWORDS_MISSING_VALUES)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    set_source_files_properties(${ARG_SEPARATE_SOURCES} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  math(EXPR last_shard "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last_shard})
    set(test_name ${name})
    if(ARG_SHARDS GREATER 1)
      set(test_name ${name}_${shard})
    endif()
    add_test(NAME ${test_name} COMMAND ${name} --gtest_brief=1)
    # Tests never show a window nor take a scripted answer meant for someone else.
    set_tests_properties(${test_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}"
      ENVIRONMENT_MODIFICATION "PMV_SCRIPT=unset:")
    if(ARG_COST)
      set_tests_properties(${test_name} PROPERTIES COST ${ARG_COST})
    endif()
  endforeach()
endfunction()

# The target program_folder: every program of the program folder (the
# executables built into ${PMV_PROGRAM_DIR}) and the shipped data, so that a
# build of it lays out the whole folder as it ships. The programs' names are
# written to ${CMAKE_BINARY_DIR}/program_folder.txt for the test of the main
# job. Called once every folder has defined its targets.
function(pmv_program_folder)
  get_property(targets GLOBAL PROPERTY PMV_TARGETS)
  set(programs)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(type STREQUAL "EXECUTABLE" AND folder STREQUAL PMV_PROGRAM_DIR)
      list(APPEND programs ${target})
    endif()
  endforeach()
  list(SORT programs)
  add_custom_target(program_folder)
  add_dependencies(program_folder ${programs} program_data)
  list(JOIN programs "\n" lines)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/program_folder.txt CONTENT "${lines}\n")
endfunction()
