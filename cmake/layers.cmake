# Each library sees only its own headers and those of the libraries it links.
#
# A library's folder is reachable from one staging directory of its own, so that
# `#include "data/price_file.h"` compiles only in targets that link the data library.
# Includes thus point down the layer list, never up; tests/layers checks for `..` escapes and for POSIX or
# third-party headers outside platform/.

function(krn_library name dir)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SYSTEM;PARTS" ${ARGN})
  set(stage ${CMAKE_BINARY_DIR}/stage/${name})
  # A library made of some subfolders of a folder (PARTS) makes only those reachable, not their neighbours.
  set(staged ${dir})
  if(ARG_PARTS)
    # A link to the whole folder, left by a build from before the library had parts, would show the neighbours.
    if(IS_SYMLINK ${stage}/${dir})
      file(REMOVE ${stage}/${dir})
    endif()
    set(staged "")
    foreach(part ${ARG_PARTS})
      list(APPEND staged ${dir}/${part})
    endforeach()
  endif()
  foreach(path ${staged})
    get_filename_component(parent ${stage}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${stage}/${path})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${stage}/${path} SYMBOLIC)
    endif()
  endforeach()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${stage})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_SYSTEM})
endfunction()

# A program of the system: a library of its own plus a few-line main.
function(krn_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
endfunction()

# A GoogleTest executable registered with CTest.
function(krn_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} krn_test_support GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "KRN_BIN=${CMAKE_BINARY_DIR}/bin")
endfunction()
