/*
 * Loads an asset's JSON and collects the problems found in it. A failed load gives a failed
 * Result, whereas a loaded value of the wrong shape still gives a SceneAsset, so callers must also
 * check Ok.
 */
#include "game/core/base/SceneAsset.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

engine::Result<SceneAsset> SceneAsset::Load(std::string_view assetName, std::string_view label) {
    auto loaded = engine::Resources::LoadJson(std::string(assetName));
    if (!loaded) return engine::Result<SceneAsset>::Fail(loaded.ErrorMessage());
    return SceneAsset(std::string(assetName), std::string(label), std::move(loaded).Value());
}

SceneAsset::SceneAsset(std::string assetName_, std::string label_, engine::Json json_)
    : assetName(std::move(assetName_)), label(std::move(label_)), json(std::move(json_)) {
    // Tests the member, since json_ has been moved from; the empty path stands for the whole
    // asset.
    if (!json.is_object()) problems.push_back({"", "not an object"});
}

void SceneAsset::Problem(std::string path, std::string message) {
    problems.push_back({std::move(path), std::move(message)});
}

std::string SceneAsset::ErrorMessage() const {
    if (problems.empty()) return {};
    return engine::Str(label, " ", assetName, ": ", engine::Describe(problems.front()));
}
