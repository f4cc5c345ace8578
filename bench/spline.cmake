add_bench(spline_bench SOURCES spline_bench.cpp DEPS engine_spline)
