# One report of a connected mount on the real window, against a plain repaint.
sternkarte_bench(bench_telescope SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_telescope.cpp LIBS sternkarte_app)
