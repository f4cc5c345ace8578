#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/core/ui/AuthoredText.h"

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

class SceneAsset;
class UiBuilder;

// The progression's part of the home scene ("MainScene"): its managers, the map page's content
// and the end screen, with their authored values from the scene's asset. The home scene's
// builder calls each step at its place.
class ProgressionMainScene {
public:
    // What the steps make around the components: one field per group of the asset.
    struct Layout {
        struct MapPage {
            std::string coinIcon;
            std::string goldIcon;
            AuthoredText rankTitle;

            static constexpr auto Fields() {
                return engine::JsonFields<MapPage>("MapPage", engine::Field("coinIcon", &MapPage::coinIcon),
                                                   engine::Field("goldIcon", &MapPage::goldIcon),
                                                   engine::Field("rankTitle", &MapPage::rankTitle));
            }
        };
        struct EndScreen {
            AuthoredText win;
            AuthoredText continueCaption;

            static constexpr auto Fields() {
                return engine::JsonFields<EndScreen>("EndScreen", engine::Field("win", &EndScreen::win),
                                                     engine::Field("continue", &EndScreen::continueCaption));
            }
        };

        MapPage mapPage;
        EndScreen endScreen;

        static constexpr auto Fields() {
            return engine::JsonFields<Layout>("ProgressionLayout", engine::Field("MapPage", &Layout::mapPage),
                                              engine::Field("OldBattleEndView", &Layout::endScreen));
        }
    };

    // Checks every group the steps below apply, before the scene is built.
    static void Check(SceneAsset& asset);

    // The shop, daily rewards, map, rank, actor, reward, gun unlock and leaderboard managers.
    static void BuildManagers(engine::Scene& scene, SceneAsset& asset);
    // The map page's view: its coin and gold-bar counters and the rank title, on the page.
    static void BuildMapPage(UiBuilder& ui, engine::SceneObject& page, SceneAsset& asset);
    // The battle end screen on the canvas, built hidden.
    static void BuildEndScreen(UiBuilder& ui, engine::SceneObject& canvas, SceneAsset& asset);
};
