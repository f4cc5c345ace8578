add_bench(weapons_bench SOURCES weapons_bench.cpp DEPS game_weapons)
