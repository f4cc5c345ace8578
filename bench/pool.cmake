add_bench(pool_bench SOURCES pool_bench.cpp DEPS game_core)
