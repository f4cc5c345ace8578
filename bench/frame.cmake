add_bench(frame_bench SOURCES frame_bench.cpp DEPS flak_runner)
