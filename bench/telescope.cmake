# One report of a connected mount on the real window, against a plain repaint; a flood of
# reports from the hostile INDI server of the tests.
sternkarte_bench(bench_telescope SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_telescope.cpp LIBS sternkarte_app)
target_compile_definitions(bench_telescope PRIVATE
  STERNKARTE_HOSTILE_SERVER="${PROJECT_SOURCE_DIR}/tests/support/hostile_indi_server.py")
