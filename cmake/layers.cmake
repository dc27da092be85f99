# Each library sees only its own headers and those of the libraries it links.
#
# A library's folder is reachable from one staging directory of its own, so that
# `#include "data/price_file.h"` compiles only in targets that link the data library.
# Includes thus point down the layer list, never up; tests/layers checks for `..` escapes and for POSIX or
# third-party headers outside platform/, and that every include points down the layers.

# The layers from the bottom up. A library links only libraries of its own layer or those below it, and a
# module's libraries link no other module's, except that mktscreen stands on chartscreen and access on both.
set(KRN_LAYERS platform common graphics data charts modules tools)
set(KRN_MODULES_ALLOWED mktscreen:chartscreen access:mktscreen access:chartscreen)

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
  string(REPLACE "/" ";" place ${dir})
  list(GET place 0 layer)
  set(module "")
  if(layer STREQUAL "modules")
    list(GET place 1 module)
  endif()
  set_target_properties(${name} PROPERTIES KRN_LAYER ${layer} KRN_MODULE "${module}" KRN_DEPS "${ARG_DEPS}")
  set_property(GLOBAL APPEND PROPERTY KRN_LIBRARIES ${name})
endfunction()

# Checked once every library is known, since a library may name one that is added later.
function(krn_check_layers)
  get_property(libraries GLOBAL PROPERTY KRN_LIBRARIES)
  foreach(name ${libraries})
    get_target_property(layer ${name} KRN_LAYER)
    get_target_property(module ${name} KRN_MODULE)
    get_target_property(deps ${name} KRN_DEPS)
    list(FIND KRN_LAYERS ${layer} rank)
    foreach(dep ${deps})
      if(NOT TARGET ${dep})
        continue()
      endif()
      get_target_property(dep_layer ${dep} KRN_LAYER)
      if(NOT dep_layer)
        continue()
      endif()
      get_target_property(dep_module ${dep} KRN_MODULE)
      list(FIND KRN_LAYERS ${dep_layer} dep_rank)
      if(dep_rank GREATER rank)
        message(SEND_ERROR "${name} (${layer}/) links ${dep} of ${dep_layer}/, a layer above it")
      elseif(module AND dep_module AND NOT module STREQUAL dep_module
             AND NOT "${module}:${dep_module}" IN_LIST KRN_MODULES_ALLOWED)
        message(SEND_ERROR "${name} of module ${module} links ${dep} of module ${dep_module}")
      endif()
    endforeach()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL krn_check_layers)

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
