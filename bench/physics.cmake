add_bench(physics_bench SOURCES physics_bench.cpp DEPS engine_physics)
