/*
 * Turns the JSON of the shell asset into a ShellConfig and copies its values onto a UIManager or a
 * HomeCamera. Load fetches the asset and hands it to FromJson, which starts from the struct's
 * defaults and overwrites the values whose keys are present. The Read helpers report a bad value
 * by throwing, and FromJson turns that exception into a failed Result. The ApplyTo methods copy
 * without any check of their own, so the checking has to happen while reading.
 */
#include "game/home/shell/ShellConfig.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/home/shell/HomeCamera.h"

namespace {

using Json = engine::Resources::Json;

// Each reader keeps the value when the key is missing and throws std::invalid_argument naming
// the key for a value of the wrong shape.
void Read(const Json& group, const char* key, std::string& value) {
    // Tested before the lookup, so the const group is not indexed with a missing key. A key that
    // is present but null is not missing: it goes on to the type test and fails there.
    if (!group.contains(key)) return;
    if (!group[key].is_string()) throw std::invalid_argument(engine::Str(key, ": not a string"));
    value = group[key].get<std::string>();
}

float Number(const Json& json, const char* key) {
    if (!json.is_number()) throw std::invalid_argument(engine::Str(key, ": not a number"));
    return json.get<float>();
}

// The two members are read separately, so an object that holds only a sprite changes the sprite
// and keeps the default templateName.
void Read(const Json& group, const char* key, UIManager::UITemplate& value) {
    if (!group.contains(key)) return;
    const Json& item = group[key];
    if (!item.is_object()) throw std::invalid_argument(engine::Str(key, ": not an object"));
    Read(item, "templateName", value.templateName);
    Read(item, "sprite", value.sprite);
}

void Read(const Json& group, const char* key, std::vector<engine::Vector2>& keys) {
    if (!group.contains(key)) return;
    const Json& list = group[key];
    if (!list.is_array()) throw std::invalid_argument(engine::Str(key, ": not a list of [time, value] keys"));
    // Filled as a local list and moved out at the end, so a throw halfway leaves the caller's keys
    // untouched. An empty list is accepted and replaces the default keys with none.
    std::vector<engine::Vector2> read;
    for (const Json& entry : list) {
        if (!entry.is_array() || entry.size() != 2)
            throw std::invalid_argument(engine::Str(key, ": a key is not [time, value]"));
        read.push_back({Number(entry[0], key), Number(entry[1], key)});
        // Equal times pass and make a step in the curve; only a smaller time fails. Times 0, 0.5,
        // 0.5 are accepted, while 0, 0.5, 0.4 throws at the third key. UIManager::EvaluateCurve
        // scans forward and relies on this order.
        if (read.size() > 1 && read.back().x < read[read.size() - 2].x)
            throw std::invalid_argument(engine::Str(key, ": key times go backwards"));
    }
    keys = std::move(read);
}

void Read(const Json& group, const char* key, engine::Vector3& value) {
    if (!group.contains(key)) return;
    const Json& list = group[key];
    if (!list.is_array() || list.size() != 3)
        throw std::invalid_argument(engine::Str(key, ": not [x, y, z]"));
    value = {Number(list[0], key), Number(list[1], key), Number(list[2], key)};
}

const Json& Group(const Json& json, const char* name) {
    // Static because a reference to it is returned. An absent group then reads as an empty object,
    // and its values keep their defaults. The last return points into json, which must outlive the
    // reference.
    static const Json empty = Json::object();
    if (!json.contains(name)) return empty;
    if (!json[name].is_object()) throw std::invalid_argument(engine::Str(name, ": not an object"));
    return json[name];
}

} // namespace

engine::Result<ShellConfig> ShellConfig::Load() {
    auto json = engine::Resources::LoadJson(AssetName);
    if (!json) return engine::Result<ShellConfig>::Fail(json.ErrorMessage());
    return FromJson(json.Value());
}

engine::Result<ShellConfig> ShellConfig::FromJson(const engine::Resources::Json& json) {
    ShellConfig config;
    // A throw abandons the partly filled config, so the caller gets either a complete one or an
    // error.
    try {
        if (!json.is_object()) throw std::invalid_argument("not an object");
        const Json& ui = Group(json, "UIManager");
        Read(ui, "emptyPoint", config.emptyPoint);
        Read(ui, "coinIconPrefab", config.coinIconPrefab);
        Read(ui, "goldIconPrefab", config.goldIconPrefab);
        Read(ui, "starIconPrefab", config.starIconPrefab);
        Read(ui, "arbitraryIconPrefab", config.arbitraryIconPrefab);
        Read(ui, "uIElementMovementCurve", config.uIElementMovementCurve);
        Read(ui, "coinSprite", config.coinSprite);
        Read(ui, "skipItSprite", config.skipItSprite);
        Read(ui, "buildingMaterial", config.buildingMaterial);
        Read(ui, "lootIconPrefab", config.lootIconPrefab);
        Read(ui, "rewardPackIconPrefab", config.rewardPackIconPrefab);
        Read(ui, "uiForceBackCurve", config.uiForceBackCurve);
        const Json& camera = Group(json, "HomeCamera");
        Read(camera, "defaultPos", config.homeCameraDefaultPos);
        Read(camera, "basePreviewPos", config.homeCameraBasePreviewPos);
    } catch (const std::invalid_argument& error) {
        return engine::Result<ShellConfig>::Fail(engine::Str("Shell values ", AssetName, ": ", error.what()));
    }
    return config;
}

// Copies the authored values only; the canvas, menu, loader and pipeline asset of the manager stay
// as they are.
void ShellConfig::ApplyTo(UIManager& ui) const {
    ui.emptyPoint = emptyPoint;
    ui.coinIconPrefab = coinIconPrefab;
    ui.goldIconPrefab = goldIconPrefab;
    ui.starIconPrefab = starIconPrefab;
    ui.arbitraryIconPrefab = arbitraryIconPrefab;
    ui.uIElementMovementCurve = uIElementMovementCurve;
    ui.coinSprite = coinSprite;
    ui.skipItSprite = skipItSprite;
    ui.buildingMaterial = buildingMaterial;
    ui.lootIconPrefab = lootIconPrefab;
    ui.rewardPackIconPrefab = rewardPackIconPrefab;
    ui.uiForceBackCurve = uiForceBackCurve;
}

void ShellConfig::ApplyTo(HomeCamera& camera) const {
    camera.defaultPos = homeCameraDefaultPos;
    camera.basePreviewPos = homeCameraBasePreviewPos;
}
