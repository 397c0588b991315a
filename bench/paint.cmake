# The chart paint: the start view, every sky layer, the chart year and the year animation's
# tick, each against the floor of its size. Needs a QApplication (offscreen platform) for the
# fonts and the window.
sternkarte_bench(bench_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_paint.cpp ${CMAKE_CURRENT_LIST_DIR}/bench_paint_big.cpp
  LIBS sternkarte_app sternkarte_chart_qt Qt6::Widgets)
