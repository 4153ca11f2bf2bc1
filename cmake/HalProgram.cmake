# hal_program(NAME <exe name> SOURCES ... DEPS ... [CATALOGUE <file under catalogues/>] [COLUMNS 75|76])
#
# Builds a program executable into ${HAL_PROGRAM_DIR}, as part of the
# hal_programs target when the project has one. With CATALOGUE, the
# catalogue source is checked and appended behind the linked image as the
# last step of the build (after any stripping at link time); the program
# reads it back from its own file. Nothing may strip or rewrite the file
# afterwards: there is no install rule, and `strip` would cut the catalogue
# off. A faulty catalogue line fails the build with FILE:LINE: error: ...
# and removes the program file, so that the next build links it again.
# Changing the catalogue source relinks the program.
# COLUMNS is the number of characters the program reads of each line (75,
# or 76 for the programs that read 76); the program is compiled with
# HAL_CATALOGUE_COLUMNS set to it.
function(hal_program)
  cmake_parse_arguments(A "" "NAME;CATALOGUE;COLUMNS" "SOURCES;DEPS" ${ARGN})
  if(NOT A_NAME)
    message(FATAL_ERROR "hal_program: NAME is required")
  endif()
  if(A_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "hal_program(${A_NAME}): unknown arguments ${A_UNPARSED_ARGUMENTS}")
  endif()
  add_executable(${A_NAME} ${A_SOURCES})
  target_include_directories(${A_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${A_NAME} PRIVATE ${A_DEPS})
  set_target_properties(${A_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HAL_PROGRAM_DIR})
  if(TARGET hal_programs)
    add_dependencies(hal_programs ${A_NAME})
  endif()

  if(NOT A_CATALOGUE)
    if(A_COLUMNS)
      message(FATAL_ERROR "hal_program(${A_NAME}): COLUMNS without CATALOGUE")
    endif()
    return()
  endif()
  if(NOT A_COLUMNS)
    set(A_COLUMNS 75)
  endif()
  if(NOT A_COLUMNS MATCHES "^7[56]$")
    message(FATAL_ERROR "hal_program(${A_NAME}): COLUMNS must be 75 or 76, not ${A_COLUMNS}")
  endif()
  set(catalogue ${PROJECT_SOURCE_DIR}/catalogues/${A_CATALOGUE})
  if(NOT EXISTS ${catalogue})
    message(FATAL_ERROR "hal_program(${A_NAME}): no catalogue ${catalogue}")
  endif()
  target_compile_definitions(${A_NAME} PRIVATE HAL_CATALOGUE_COLUMNS=${A_COLUMNS})
  set_property(TARGET ${A_NAME} APPEND PROPERTY LINK_DEPENDS ${catalogue})
  add_dependencies(${A_NAME} hal_catalogue_tool)
  add_custom_command(TARGET ${A_NAME} POST_BUILD
    COMMAND $<TARGET_FILE:hal_catalogue_tool> append $<TARGET_FILE:${A_NAME}> ${catalogue}
            --columns ${A_COLUMNS}
    COMMENT "Appending catalogue ${A_CATALOGUE} to ${A_NAME}"
    VERBATIM)
endfunction()

# hal_program_area(): adds the folders of one program area
# (programs/<area>/): shared/ first, the modules the area's programs share,
# then one folder per program, in name order. Only folders with a
# CMakeLists.txt count; a new one is picked up by the next build.
function(hal_program_area)
  if(ARGN)
    message(FATAL_ERROR "hal_program_area: unknown arguments ${ARGN}")
  endif()
  file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  set(folders "")
  foreach(list IN LISTS lists)
    get_filename_component(folder ${list} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(SORT folders)
  if("shared" IN_LIST folders)
    list(REMOVE_ITEM folders shared)
    list(PREPEND folders shared)
  endif()
  foreach(folder IN LISTS folders)
    add_subdirectory(${folder})
  endforeach()
endfunction()
