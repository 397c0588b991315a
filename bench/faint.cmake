# The faint stars: their first use, paints with and without them, the layer by zoom and the
# time animation's tick at zoom 4 on the real window (offscreen platform).
sternkarte_bench(bench_faint SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_faint.cpp
  LIBS sternkarte_app sternkarte_chart_qt Qt6::Widgets)
