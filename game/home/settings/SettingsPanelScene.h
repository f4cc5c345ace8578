#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/core/ui/AuthoredText.h"

namespace engine {
class SceneObject;
}
class SceneAsset;
class UiBuilder;

// The home scene's settings panel with its developer tools (values in the "SettingsPanel" group
// of assets/scenes/MainScene.json): a settings button on the home page opens it; the audio and
// haptic managers take its switches. The developer tools (on the panel, and an unlock button on
// the card detail popup) show only in debug mode.
class SettingsPanelScene {
public:
    struct Layout {
        std::string background;
        std::string openButtonIcon;
        AuthoredText title;
        AuthoredText music;
        AuthoredText sound;
        AuthoredText vibration;
        AuthoredText language;
        AuthoredText privacy;
        AuthoredText close;
        int hiddenButtons = 3; // the access sequence's buttons, by index
        // Developer tools
        AuthoredText addCoins;
        int debugCoins = 1000;
        AuthoredText addGold;
        int debugGold = 100;
        AuthoredText addDiamonds;
        int debugDiamonds = 100;
        AuthoredText levelUp;
        AuthoredText levelDown;
        AuthoredText resetData;
        AuthoredText disableDebug;
        AuthoredText unlockCard; // on the card detail popup

        static constexpr auto Fields() {
            return engine::JsonFields<Layout>(
                "SettingsPanel", engine::Field("background", &Layout::background),
                engine::Field("openButtonIcon", &Layout::openButtonIcon),
                engine::Field("title", &Layout::title), engine::Field("music", &Layout::music),
                engine::Field("sound", &Layout::sound), engine::Field("vibration", &Layout::vibration),
                engine::Field("language", &Layout::language), engine::Field("privacy", &Layout::privacy),
                engine::Field("close", &Layout::close),
                engine::Field("hiddenButtons", &Layout::hiddenButtons),
                engine::Field("addCoins", &Layout::addCoins),
                engine::Field("debugCoins", &Layout::debugCoins), engine::Field("addGold", &Layout::addGold),
                engine::Field("debugGold", &Layout::debugGold),
                engine::Field("addDiamonds", &Layout::addDiamonds),
                engine::Field("debugDiamonds", &Layout::debugDiamonds),
                engine::Field("levelUp", &Layout::levelUp), engine::Field("levelDown", &Layout::levelDown),
                engine::Field("resetData", &Layout::resetData),
                engine::Field("disableDebug", &Layout::disableDebug),
                engine::Field("unlockCard", &Layout::unlockCard));
        }
    };

    static constexpr const char* PanelName = "SettingsPanel";
    static constexpr const char* OpenButtonName = "SettingsButton";

    static void Check(SceneAsset& values);
    // The panel on `canvas` (closed) and its open button on the menu's home page (MapPage).
    static void Build(UiBuilder& ui, engine::SceneObject& canvas, engine::SceneObject& menu,
                      SceneAsset& values);
};
