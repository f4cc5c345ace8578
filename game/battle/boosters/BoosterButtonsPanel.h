#pragma once

#include "engine/scene/Component.h"
#include "game/battle/boosters/LevelBoosterConfig.h"
#include "game/core/base/MonoManager.h"

class BoosterUIExecuteButton;

// The booster slots of the battle HUD: the in-battle buttons of shock wave, bomb rain and
// lightning. The defence view hides them and asks for the offer (InitBoosters); the chosen
// booster's button is shown for the whole battle.
class BoosterButtonsPanel : public MonoManager<BoosterButtonsPanel> {
public:
    engine::Handle<BoosterUIExecuteButton> shockwaveButton;
    engine::Handle<BoosterUIExecuteButton> bombRainButton;
    engine::Handle<BoosterUIExecuteButton> lightningButton;

    void InitBoosters();
    // Shows the button of lightning, bomb rain or shock wave; nothing for the other kinds.
    void ApplyBooster(const LevelBoosterConfig& config);
    void HideAll();
    BoosterUIExecuteButton* ShownButton() const;
};
