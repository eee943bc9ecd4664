# Suites of scripts run as CTest tests, one test per script, so that
# `ctest -j` plays them in parallel and CI can shard them:
#
#   add_tolvex_suite(<NAME> <DIR> [TOLVEX <program>] [JUNIT_DIR <dir>])
#
# DIR holds the scripts (*.script, in the recorder's statement syntax with
# the driver's own statements) and a manifest, suite.manifest, one setting a
# line (# starts a comment):
#
#   start MODULE     a program each script's desktop starts before it plays
#                    (as many as needed, in order)
#   timeout SECONDS  how long one script may run (default 60)
#
# Each script becomes the test NAME.<script name>, run as
# `tolvex play --start MODULE... --junit JUNIT_DIR/NAME.<script>.xml SCRIPT`
# (JUNIT_DIR defaults to <build>/junit/<NAME>), and fails when a statement does
# not read, does not play, or a check fails. TOLVEX defaults to the tolvex
# target of this build.
function(add_tolvex_suite name dir)
  cmake_parse_arguments(PARSE_ARGV 2 S "" "TOLVEX;JUNIT_DIR" "")
  if(S_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_tolvex_suite(${name}): unknown arguments ${S_UNPARSED_ARGUMENTS}")
  endif()
  get_filename_component(dir ${dir} ABSOLUTE)
  set(manifest ${dir}/suite.manifest)
  if(NOT EXISTS ${manifest})
    message(FATAL_ERROR "add_tolvex_suite(${name}): ${manifest} is missing")
  endif()
  if(NOT S_TOLVEX)
    set(S_TOLVEX $<TARGET_FILE:tolvex>)
  endif()
  if(NOT S_JUNIT_DIR)
    set(S_JUNIT_DIR ${CMAKE_BINARY_DIR}/junit/${name})
  endif()
  file(MAKE_DIRECTORY ${S_JUNIT_DIR})

  set(starts)
  set(timeout 60)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
  file(STRINGS ${manifest} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    elseif(line MATCHES "^start[ \t]+([^ \t]+)$")
      list(APPEND starts --start ${CMAKE_MATCH_1})
    elseif(line MATCHES "^timeout[ \t]+([0-9]+)$")
      set(timeout ${CMAKE_MATCH_1})
    else()
      message(FATAL_ERROR "${manifest}:${number}: expected 'start MODULE' or 'timeout SECONDS', not '${line}'")
    endif()
  endforeach()

  file(GLOB scripts CONFIGURE_DEPENDS ${dir}/*.script)
  if(NOT scripts)
    message(FATAL_ERROR "add_tolvex_suite(${name}): no *.script in ${dir}")
  endif()
  foreach(script IN LISTS scripts)
    get_filename_component(stem ${script} NAME_WE)
    add_test(NAME ${name}.${stem}
      COMMAND ${S_TOLVEX} play ${starts} --junit ${S_JUNIT_DIR}/${name}.${stem}.xml ${script}
      WORKING_DIRECTORY ${dir})
    set_tests_properties(${name}.${stem} PROPERTIES TIMEOUT ${timeout} LABELS "tolvex-suite;${name}")
  endforeach()
endfunction()
