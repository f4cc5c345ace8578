/*
 * Holds a table of quality levels, the index of the current one and a record of level switches in
 * one function-local state object that every static method goes through. Switching a level only
 * moves the index. The setters for pipeline, shadow distance, vertical sync and anti-aliasing
 * write into the current level's entry, so an edit stays with that level and comes back when it is
 * selected again. Code that needs the current level relies on the index always being inside the
 * table.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Require.h"
#include "engine/render/RenderPipelineAsset.h"

namespace engine {

namespace {
struct QualityState {
    // Each row gives name, pipeline, shadow distance, vSync count and anti-aliasing samples, so
    // "High" means 70 units, every vertical blank and 2 samples.
    std::vector<QualityLevel> levels{
        {"Low", nullptr, 20.0f, 0, 0}, {"Medium", nullptr, 40.0f, 1, 0}, {"High", nullptr, 70.0f, 1, 2}};
    // Must index into levels at all times, because Current() does no range check. SetLevels and
    // SetQualityLevel test a new index before storing it.
    int current = 2;
    int changes = 0;
    ApplyExpensiveChanges lastApply = ApplyExpensiveChanges::Yes;
};
QualityState& State() {
    static QualityState state;
    return state;
}
QualityLevel& Current() {
    return State().levels[static_cast<std::size_t>(State().current)];
}
} // namespace

void QualitySettings::SetLevels(std::vector<QualityLevel> levels, int current) {
    Require(!levels.empty(), "QualitySettings::SetLevels needs at least one level");
    Require(current >= 0 && current < static_cast<int>(levels.size()), [&] {
        return Str("QualitySettings::SetLevels: current level ", current, " outside ", levels.size(),
                   " levels");
    });
    // Replacing the table ends the life of the old entries, so references obtained earlier from
    // Level, CurrentLevel or GetRenderPipeline must not be used afterwards. The switch count and
    // last apply mode are left as they were.
    State().levels = std::move(levels);
    State().current = current;
}

int QualitySettings::LevelCount() {
    return static_cast<int>(State().levels.size());
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> out;
    for (const QualityLevel& l : State().levels)
        out.push_back(l.name);
    return out;
}

// The match is exact and case-sensitive. With duplicate names the lowest index wins.
std::optional<int> QualitySettings::FindLevel(std::string_view name) {
    const auto& levels = State().levels;
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

const QualityLevel& QualitySettings::Level(int index) {
    Require(index >= 0 && index < LevelCount(), [&] {
        return Str("QualitySettings::Level: index ", index, " outside ", LevelCount(), " levels");
    });
    return State().levels[static_cast<std::size_t>(index)];
}

int QualitySettings::GetQualityLevel() {
    return State().current;
}
const QualityLevel& QualitySettings::CurrentLevel() {
    return Current();
}

// The range test comes first so that a refused index leaves the index, the count and the apply
// mode untouched. Selecting the level that is already current still succeeds and counts as a
// switch.
bool QualitySettings::SetQualityLevel(int index, ApplyExpensiveChanges apply) {
    if (index < 0 || index >= LevelCount()) {
        Log::Warning(Str("QualitySettings: no quality level ", index, " (", LevelCount(),
                         " levels); level stays ", State().current));
        return false;
    }
    State().current = index;
    State().lastApply = apply;
    ++State().changes;
    return true;
}

bool QualitySettings::SetQualityLevelByName(std::string_view name, ApplyExpensiveChanges apply) {
    std::optional<int> index = FindLevel(name);
    if (!index) {
        Log::Warning(
            Str("QualitySettings: no quality level named \"", name, "\"; level stays ", State().current));
        return false;
    }
    // Going through the index version keeps the counting and the apply mode in one place.
    return SetQualityLevel(*index, apply);
}

int QualitySettings::LevelChangeCount() {
    return State().changes;
}
ApplyExpensiveChanges QualitySettings::LastApplyExpensiveChanges() {
    return State().lastApply;
}

// The reference is to the current level's own slot. After a switch it still shows the earlier
// level's asset, so call again or copy the pointer.
const std::shared_ptr<RenderPipelineAsset>& QualitySettings::GetRenderPipeline() {
    return Current().renderPipeline;
}
void QualitySettings::SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) {
    Current().renderPipeline = std::move(asset);
}

float QualitySettings::ShadowDistance() {
    return Current().shadowDistance;
}
void QualitySettings::SetShadowDistance(float distance) {
    // NaN keeps the old distance; without this test std::max would turn it into 0.
    if (std::isnan(distance)) return;
    Current().shadowDistance = std::max(0.0f, distance);
}

int QualitySettings::VSyncCount() {
    return Current().vSyncCount;
}
void QualitySettings::SetVSyncCount(int count) {
    Current().vSyncCount = Mathf::Clamp(count, 0, 4);
}

int QualitySettings::AntiAliasing() {
    return Current().antiAliasing;
}
void QualitySettings::SetAntiAliasing(int samples) {
    // Tests from the top down, so 16 gives 8, 6 gives 4, and 1 or a negative count gives 0.
    int count = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
    Current().antiAliasing = count;
}

void QualitySettings::Reset() {
    // Assigning a fresh state also zeroes the switch count, restores the apply mode and drops the
    // levels' hold on their pipeline assets.
    State() = QualityState{};
}

} // namespace engine
