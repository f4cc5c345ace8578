// Writes the starting inputs of every fuzz target into <folder>/<target>/: real saves (a new
// player's and a late-game player's records) and the bundled files each loader reads.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/json/JsonSerializer.h"
#include "game/records/GameData.h"
#include "game/records/LeaderboardCache.h"
#include "game/records/SmallRecords.h"
#include "game/records/StrategyData.h"
#include "tests/game/core/save/LateGameSave.h"

namespace fs = std::filesystem;

namespace {

// Creates the target's folder when needed and replaces an existing file, so the tool can be run
// again on the same folder.
bool Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Only the file name of the asset is kept: "quality/QualityTiers.json" for asset_quality_tiers
// lands in asset_quality_tiers/QualityTiers.json. An error from creating the folder is not checked
// by itself, since the copy into a missing folder then fails and sets ec.
bool CopyBundled(const fs::path& folder, const std::string& target, const std::string& asset) {
    const fs::path from = fs::path(FLAK_ASSETS_DIR) / asset;
    std::error_code ec;
    fs::create_directories(folder / target, ec);
    fs::copy_file(from, folder / target / from.filename(), fs::copy_options::overwrite_existing, ec);
    if (ec) std::fprintf(stderr, "fuzz_seeds: cannot copy %s: %s\n", from.c_str(), ec.message().c_str());
    return !ec;
}

} // namespace

// Exit codes: 0 when every seed was written, 1 when a write or copy reported failure, 2 for a
// wrong argument count.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    // Results are gathered with &=, which does not short-circuit, so one failure leaves ok false
    // while the remaining seeds are still attempted.
    bool ok = true;
    // The new player's save is a default record apart from the coins and the name.
    GameData first;
    first.coinsAmount = 500;
    first.username = "You";
    ok &= Write(folder / "save_game_data/new_player.json", engine::ToJsonText(first));
    ok &= Write(folder / "save_game_data/late_game.json", engine::ToJsonText(late_game::FullGameData()));
    ok &= Write(folder / "save_strategy_data/new.json", engine::ToJsonText(StrategyData{}));
    ok &= Write(folder / "save_strategy_data/late_game.json",
                engine::ToJsonText(late_game::FullStrategyData()));
    ok &= Write(folder / "save_leaderboard_cache/new.json", engine::ToJsonText(LeaderboardCache{}));
    ok &= Write(folder / "save_leaderboard_cache/late_game.json",
                engine::ToJsonText(late_game::FullLeaderboardCache()));
    ok &= Write(folder / "save_quality_data/chosen.json", engine::ToJsonText(QualityData{2}));
    ok &= Write(folder / "save_version_cache_data/new.json", engine::ToJsonText(VersionCacheData{}));
    ok &= Write(folder / "save_version_cache_data/benchmarked.json",
                engine::ToJsonText(VersionCacheData{2, 3}));
    ok &= Write(folder / "save_debug_data/on.json", engine::ToJsonText(DebugData{true}));

    // The second argument names the fuzz target whose folder receives the file, and the third is a
    // path below the assets folder.
    ok &= CopyBundled(folder, "remote_config", "remote-config.json");
    ok &= CopyBundled(folder, "asset_quality_tiers", "quality/QualityTiers.json");
    ok &= CopyBundled(folder, "asset_preload", "startup/Preload.json");
    ok &= CopyBundled(folder, "asset_shell", "shell/Shell.json");
    ok &= CopyBundled(folder, "asset_main_scene", "scenes/MainScene.json");
    ok &= CopyBundled(folder, "asset_audio_clips", "audio/clips.json");
    ok &= CopyBundled(folder, "asset_audio_manager", "audio/AudioManager.json");
    // Each language file becomes a separate seed of the one asset_terms target; files with another
    // extension are skipped. This iterator form throws if the localization folder cannot be
    // opened.
    for (const auto& entry : fs::directory_iterator(fs::path(FLAK_ASSETS_DIR) / "localization"))
        if (entry.path().extension() == ".json")
            ok &= CopyBundled(folder, "asset_terms", "localization/" + entry.path().filename().string());
    return ok ? 0 : 1;
}
