add_bench(battle_bench SOURCES battle_bench.cpp DEPS game_battle)
if(TARGET battle_bench)
  target_compile_definitions(battle_bench PRIVATE FLAK_ASSETS_DIR="${FLAK_ASSETS_DIR}")
endif()
