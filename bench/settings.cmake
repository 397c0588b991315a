# The window's start as a new process with the settings kept, beside one without.
sternkarte_bench(bench_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_settings.cpp LIBS sternkarte_core Qt6::Core)
target_compile_definitions(bench_settings PRIVATE STERNKARTE_PROGRAM="$<TARGET_FILE:sternkarte>")
add_dependencies(bench_settings sternkarte)
