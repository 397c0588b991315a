# Checks that data flows one way through the house: app -> chart -> core -> catalogue, astro.
#   cmake -DROOT=<tree> [-DEXPECTED=<n>] -P check_layering.cmake
# Reads every #include of the sources under ROOT and reports each one that points the wrong way:
# - chart/ includes nothing of app/;
# - core/ includes nothing of app/ or chart/, and no Qt;
# - catalogue/ includes nothing of app/, chart/ or core/, and no Qt;
# - astro/ includes nothing of the program outside astro/, and no Qt.
# Fails unless exactly EXPECTED (default 0) such includes are found.
cmake_minimum_required(VERSION 3.22)
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "check_layering: ROOT is not set")
endif()
if(NOT DEFINED EXPECTED)
  set(EXPECTED 0)
endif()

set(forbidden_app)
set(forbidden_chart app)
set(forbidden_core app chart)
set(forbidden_catalogue app chart core)
set(forbidden_astro app chart core catalogue resources tools)
set(no_qt core catalogue astro)

set(violations 0)
foreach(folder chart core catalogue astro)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp" "${ROOT}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" target "${line}")
      set(reason "")
      set(top "")
      if(target MATCHES "^([^/]+)/")
        set(top "${CMAKE_MATCH_1}")
      endif()
      if(NOT top STREQUAL "" AND "${top}" IN_LIST forbidden_${folder})
        set(reason "${folder}/ may not include ${top}/")
      endif()
      if("${folder}" IN_LIST no_qt AND target MATCHES "^(Q[A-Za-z]|qt)")
        set(reason "${folder}/ may not include Qt")
      endif()
      if(reason)
        message("${shown}: ${line}: ${reason}")
        math(EXPR violations "${violations} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT violations EQUAL EXPECTED)
  message(FATAL_ERROR "check_layering: ${violations} include(s) against the layering, expected ${EXPECTED}")
endif()
message("check_layering: ${violations} include(s) against the layering, as expected")
