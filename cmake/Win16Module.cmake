# Windows 3.1 modules built as shared objects of the desktop:
#
#   add_win16_module(<NAME> KIND LIBRARY|PROGRAM DEF <file.def> [RC <file.rc>]
#                    SOURCES <...> [LINK <targets...>] [INCLUDE_DIRS <...>])
#
# builds <NAME>.so into ${WIN16_MODULE_DIR}, linking only win16 and the LINK
# targets. The module's tables come from its real .def file and resource
# script: windres compiles the script (preprocessed by cpp, with <windows.h>
# reduced to its #defines, which is all a resource compiler reads of a header),
# and win16-modgen checks the definition and the resources and writes both
# into the object's tables section. After linking, win16-modgen checks that
# every export names code the object defines.

find_program(WIN16_WINDRES x86_64-w64-mingw32-windres REQUIRED)
find_program(WIN16_CPP cpp REQUIRED)

set(WIN16_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR}/../platform)
cmake_path(NORMAL_PATH WIN16_PLATFORM_DIR)

add_executable(win16-modgen ${WIN16_PLATFORM_DIR}/tools/modgen/modgen.cpp)
target_link_libraries(win16-modgen PRIVATE win16)
target_include_directories(win16-modgen PRIVATE ${WIN16_PLATFORM_DIR})

# The platform headers as a resource script sees them.
set(WIN16_RC_INCLUDE_DIR ${CMAKE_BINARY_DIR}/win16-rc-include)
file(GLOB_RECURSE _win16_headers CONFIGURE_DEPENDS ${WIN16_PLATFORM_DIR}/include/*.h)
set(_win16_rc_commands
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WIN16_RC_INCLUDE_DIR}
  COMMAND ${WIN16_CPP} -x c++ -std=c++20 -dM -E /dev/null -o ${WIN16_RC_INCLUDE_DIR}/builtins.macros)
set(_win16_rc_headers)
foreach(header windows.h commdlg.h)
  list(APPEND _win16_rc_commands
    COMMAND ${WIN16_CPP} -x c++ -std=c++20 -dM -E -I${WIN16_PLATFORM_DIR}/include
            ${WIN16_PLATFORM_DIR}/include/${header} -o ${WIN16_RC_INCLUDE_DIR}/${header}.macros
    COMMAND win16-modgen rc-header ${WIN16_RC_INCLUDE_DIR}/builtins.macros
            ${WIN16_RC_INCLUDE_DIR}/${header}.macros ${WIN16_RC_INCLUDE_DIR}/${header})
  list(APPEND _win16_rc_headers ${WIN16_RC_INCLUDE_DIR}/${header})
endforeach()
add_custom_command(OUTPUT ${_win16_rc_headers} ${_win16_rc_commands}
  DEPENDS ${_win16_headers} win16-modgen
  COMMENT "Reducing the platform headers for resource scripts" VERBATIM)
add_custom_target(win16-rc-headers DEPENDS ${_win16_rc_headers})

function(add_win16_module name)
  cmake_parse_arguments(PARSE_ARGV 1 M "" "KIND;DEF;RC" "SOURCES;LINK;INCLUDE_DIRS")
  if(M_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_win16_module(${name}): unknown arguments ${M_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT M_KIND MATCHES "^(LIBRARY|PROGRAM)$")
    message(FATAL_ERROR "add_win16_module(${name}): KIND is LIBRARY or PROGRAM")
  endif()
  if(NOT M_DEF OR NOT M_SOURCES)
    message(FATAL_ERROR "add_win16_module(${name}): needs DEF and SOURCES")
  endif()
  string(TOLOWER ${M_KIND} kind)
  get_filename_component(def ${M_DEF} ABSOLUTE)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.module)
  set(tables ${work}/${name}_tables.cpp)
  set(includes)
  foreach(dir ${M_INCLUDE_DIRS})
    get_filename_component(dir ${dir} ABSOLUTE)
    list(APPEND includes ${dir})
  endforeach()

  set(res_args)
  set(res_depends)
  if(M_RC)
    get_filename_component(rc ${M_RC} ABSOLUTE)
    get_filename_component(rc_dir ${rc} DIRECTORY)
    set(res ${work}/${name}.res)
    set(include_args)
    foreach(dir ${WIN16_RC_INCLUDE_DIR} ${rc_dir} ${includes} ${WIN16_PLATFORM_DIR}/include)
      list(APPEND include_args -I${dir})
    endforeach()
    add_custom_command(OUTPUT ${res}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
      COMMAND ${WIN16_WINDRES} --preprocessor=${WIN16_CPP} --preprocessor-arg=-DRC_INVOKED
              --preprocessor-arg=-MD --preprocessor-arg=-MF${res}.d --preprocessor-arg=-MT${res}
              -c 1252 ${include_args} -O res -i ${rc} -o ${res}
      DEPENDS ${rc} win16-rc-headers
      DEPFILE ${res}.d
      WORKING_DIRECTORY ${rc_dir}
      COMMENT "Compiling the resources of ${name}" VERBATIM)
    set(res_args --res ${res})
    set(res_depends ${res})
  endif()

  add_custom_command(OUTPUT ${tables}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${work}
    COMMAND win16-modgen tables --kind ${kind} --def ${def} ${res_args} --out ${tables}
    DEPENDS win16-modgen ${def} ${res_depends}
    COMMENT "Writing the module tables of ${name}" VERBATIM)

  add_library(${name} SHARED ${M_SOURCES} ${tables})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so" LIBRARY_OUTPUT_DIRECTORY ${WIN16_MODULE_DIR})
  target_link_libraries(${name} PRIVATE win16 ${M_LINK})
  target_compile_options(${name} PRIVATE ${TOLVEX_MODULE_CODE_OPTIONS})
  # A module calls its own code straight, as a library of Windows does: only
  # what it imports goes through a table, and an import is called through
  # that table at once rather than through a stub.
  target_compile_options(${name} PRIVATE -fno-plt)
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
  target_include_directories(${name} PRIVATE ${includes})
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND win16-modgen check $<TARGET_FILE:${name}> VERBATIM)
endfunction()
