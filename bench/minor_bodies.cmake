# The places of many comets and asteroids at once (what one time tick computes for all of them).
sternkarte_bench(bench_minor_bodies SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_minor_bodies.cpp LIBS sternkarte_astro)
