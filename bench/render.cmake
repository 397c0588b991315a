# The render command as a whole process beside the window's start to its first paint.
sternkarte_bench(bench_render SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_render.cpp LIBS sternkarte_app)
target_compile_definitions(bench_render PRIVATE STERNKARTE_PROGRAM="$<TARGET_FILE:sternkarte>")
add_dependencies(bench_render sternkarte)
