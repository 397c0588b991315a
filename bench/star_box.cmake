# A press on a drawn star in the real window (offscreen platform): the hit test, the star's
# details and the observer's lines, as the information box shows them.
sternkarte_bench(bench_star_box SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_star_box.cpp LIBS sternkarte_app)
