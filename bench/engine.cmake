add_bench(engine_bench SOURCES engine_bench.cpp DEPS engine_scene engine_routine engine_prefs engine_tween)
