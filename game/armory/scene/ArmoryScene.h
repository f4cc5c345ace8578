#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/armory/scene/ArmorySceneConfig.h"

namespace engine {
class Scene;
class SceneManager;
class SceneObject;
} // namespace engine

class ArmoryManager;
class CardConfig;
class UI_footerPageBtn;

// Builds the armory's part of the home scene: the manager with its card tiles in the sections of
// the armory page, the card popup, the unlock reveal and the home screen's try-gun widget, with
// the authored values of assets/scenes/Armory.json and the card assets of assets/armory/cards/.
struct ArmoryScene {
    // Where the armory's objects go.
    struct Parents {
        engine::SceneObject* canvas = nullptr;     // the home canvas: popup and reveal
        engine::SceneObject* armoryPage = nullptr; // the armory menu page
        engine::SceneObject* homePage = nullptr;   // the page the try-gun widget sits on (may be none)
        UI_footerPageBtn* armoryFooterButton = nullptr;
    };

    // The tile and stat-row templates; registered once per scene manager.
    static void RegisterTemplates(engine::SceneManager& scenes, const ArmorySceneConfig& config);

    // Every card asset the config names, in the order of first naming; an error naming the asset
    // for a missing or broken one, or for a card listed in a set of another kind.
    static engine::Result<std::vector<std::shared_ptr<const CardConfig>>>
    LoadCards(const ArmorySceneConfig& config);

    // A missing or broken asset is an InspectorInitializationException naming it.
    static ArmoryManager& Build(engine::Scene& scene, const Parents& parents);
    static ArmoryManager& Build(engine::Scene& scene, const Parents& parents,
                                const ArmorySceneConfig& config);
};
