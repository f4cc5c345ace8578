#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class RenderPipelineAsset;

enum class ApplyExpensiveChanges { No, Yes };

// One engine quality level. Its pipeline asset, when set, overrides the default pipeline
// while the level is current.
struct QualityLevel {
    std::string name;
    std::shared_ptr<RenderPipelineAsset> renderPipeline;
    float shadowDistance = 50.0f; // world units
    int vSyncCount = 1;           // 0: off; n: every n-th vertical blank
    int antiAliasing = 0;         // 0, 2, 4 or 8 samples
};

// The engine's quality levels and the current one, process-wide like the platform's.
// By default there are three levels, "Low", "Medium" and "High", and "High" is current.
class QualitySettings {
public:
    // Levels
    // Require: at least one level and current in range.
    static void SetLevels(std::vector<QualityLevel> levels, int current);
    static int LevelCount();
    static std::vector<std::string> Names();
    static std::optional<int> FindLevel(std::string_view name);
    static const QualityLevel& Level(int index); // Require: index in range

    // Current level
    static int GetQualityLevel();
    static const QualityLevel& CurrentLevel();
    // Makes the level current. An index or name without a level logs a warning and changes
    // nothing; the result says whether the level is now the given one.
    static bool SetQualityLevel(int index, ApplyExpensiveChanges apply = ApplyExpensiveChanges::Yes);
    static bool SetQualityLevelByName(std::string_view name,
                                      ApplyExpensiveChanges apply = ApplyExpensiveChanges::Yes);
    // Successful level switches since the last reset, and how the last one was asked for.
    static int LevelChangeCount();
    static ApplyExpensiveChanges LastApplyExpensiveChanges();

    // Settings of the current level
    static const std::shared_ptr<RenderPipelineAsset>& GetRenderPipeline(); // nullptr: the default
    static void SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
    static float ShadowDistance();
    static void SetShadowDistance(float distance); // never negative
    static int VSyncCount();
    static void SetVSyncCount(int count); // kept within 0..4
    static int AntiAliasing();
    static void SetAntiAliasing(int samples); // rounded down to 0, 2, 4 or 8

    // Back to the three default levels; for test fixtures.
    static void Reset();
};

} // namespace engine
