# The time animation's tick, the follow targets and the object list, on the real window
# (offscreen platform).
sternkarte_bench(bench_animation SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_animation.cpp LIBS sternkarte_app)
