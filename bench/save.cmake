add_bench(save_bench SOURCES save_bench.cpp DEPS game_core)
