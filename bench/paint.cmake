# The chart paint: the start view into an off-screen image, against a plain copy of an image
# of the same size. Needs a QGuiApplication (offscreen platform) for the fonts.
sternkarte_bench(bench_paint SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_paint.cpp LIBS sternkarte_chart Qt6::Gui)
