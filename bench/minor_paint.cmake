# The chart paint with the comets and asteroids on, beside the start view without them.
sternkarte_bench(bench_minor_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_minor_paint.cpp
  LIBS sternkarte_app sternkarte_chart_qt Qt6::Widgets)
