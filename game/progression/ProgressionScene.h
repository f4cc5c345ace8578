#pragma once

#include <string>

#include "engine/json/JsonFields.h"

namespace engine {
class Scene;
class SceneManager;
class SceneObject;
} // namespace engine

class MapManager;
class MapPageUI;
class OldBattleEndView;

// Progression's part of the home scene ("MainScene"), built by the home scene's builder: the end
// screen with its rank bar, second-gun progress, destroyed-unit lines and multiplier, and on the
// map page the rank widget, the mission map pages with their level buttons, the path and the
// footer. Authored values (captions, sprites, the map's pages and colours, the path's curve, the
// multiplier's arrow) come from assets/progression/HomeScene.json; a missing or broken asset is an
// InspectorInitializationException naming it.
class ProgressionScene {
public:
    static constexpr const char* AssetName = "progression/HomeScene";

    // Where the home scene puts what progression cannot build: the profile panels
    // (ProfileDataUIVisualiser) of the duel and attack layouts.
    struct EndScreenParts {
        OldBattleEndView& view;
        engine::SceneObject& duelPlayerPanels;   // put the player's duel panels here
        engine::SceneObject& duelOpponentPanels; // and the opponent's here
        engine::SceneObject& attackPlayerPanel;  // the player's panel of the attack layout
    };

    // The end screen, built hidden on the canvas. winTitle and continueCaption are the home
    // scene's texts (already translated).
    static EndScreenParts BuildEndScreen(engine::Scene& scene, engine::SceneObject& canvas,
                                         const std::string& winTitle, const std::string& continueCaption);
    // The map page's widgets and the map, given to the page's view and the map manager.
    static void BuildMapPage(engine::Scene& scene, engine::SceneObject& page, MapPageUI& mapPage,
                             MapManager& map);
    // The templates progression instantiates (one destroyed-unit line); once per scene manager.
    static void RegisterTemplates(engine::SceneManager& scenes);
};
