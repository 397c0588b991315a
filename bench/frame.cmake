# The time animation's tick on a 2560 x 1440 paint box at a device pixel ratio of 2, against a
# plain paint of that size (offscreen platform, scale factor 2).
sternkarte_bench(bench_frame SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_frame.cpp LIBS sternkarte_app)
