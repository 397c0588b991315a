# Benchmark of the astronomical routines, timed beside the Swiss Ephemeris (Debian's libswe-dev,
# its built-in Moshier ephemeris, no data files) as a reference. The reference library is a
# benchmark-only dependency; nothing else links it. Without it the benchmark times our
# routines alone.
find_path(STERNKARTE_SWE_INCLUDE_DIR swephexp.h)
find_library(STERNKARTE_SWE_LIBRARY swe)

sternkarte_bench(bench_astro SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_astro.cpp LIBS sternkarte_astro)
if(STERNKARTE_SWE_INCLUDE_DIR AND STERNKARTE_SWE_LIBRARY)
  target_include_directories(bench_astro PRIVATE ${STERNKARTE_SWE_INCLUDE_DIR})
  target_link_libraries(bench_astro PRIVATE ${STERNKARTE_SWE_LIBRARY})
  target_compile_definitions(bench_astro PRIVATE STERNKARTE_HAVE_SWE=1)
else()
  message(STATUS "Swiss Ephemeris not found: bench_astro runs without the reference library")
endif()
