#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/resources/Resources.h"
#include "game/home/shell/UIManager.h"

class HomeCamera;

// The authored values of the home shell (assets/shell/Shell.json): the UI templates and curves of
// UIManager and the home camera rig's positions. A key the asset lacks keeps the value below.
struct ShellConfig {
    static constexpr const char* AssetName = "shell/Shell";

    // UIManager
    std::string emptyPoint = "EmptyPoint";
    UIManager::UITemplate coinIconPrefab{"CoinIcon", ""};
    UIManager::UITemplate goldIconPrefab{"GoldIcon", ""};
    UIManager::UITemplate starIconPrefab{"StarIcon", ""};
    UIManager::UITemplate arbitraryIconPrefab{"ArbitraryIcon", ""};
    std::vector<engine::Vector2> uIElementMovementCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    std::string coinSprite;
    std::string skipItSprite;
    std::string buildingMaterial;
    std::string lootIconPrefab;
    std::string rewardPackIconPrefab;
    std::vector<engine::Vector2> uiForceBackCurve;

    // HomeCamera
    engine::Vector3 homeCameraDefaultPos;
    engine::Vector3 homeCameraBasePreviewPos;

    // A missing asset or a value of the wrong shape fails with the asset and key named.
    static engine::Result<ShellConfig> Load();
    static engine::Result<ShellConfig> FromJson(const engine::Resources::Json& json);

    void ApplyTo(UIManager& ui) const;
    void ApplyTo(HomeCamera& camera) const;
};
