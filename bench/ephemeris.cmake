# The ephemeris command as a whole process, beside the render command's.
sternkarte_bench(bench_ephemeris SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_ephemeris.cpp LIBS sternkarte_app)
target_compile_definitions(bench_ephemeris PRIVATE STERNKARTE_PROGRAM="$<TARGET_FILE:sternkarte>")
add_dependencies(bench_ephemeris sternkarte)
