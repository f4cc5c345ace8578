/*
 * Switches the in-battle booster buttons on and off. InitBoosters clears them and asks
 * LevelBoosterManager for the offer. When a booster is taken, the manager calls back into
 * ApplyBooster, which reveals the matching button.
 */
#include "game/battle/boosters/BoosterButtonsPanel.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/boosters/BoosterUIExecuteButton.h"
#include "game/battle/boosters/LevelBoosterManager.h"

namespace {

void Toggle(const engine::Handle<BoosterUIExecuteButton>& button, bool shown) {
    if (BoosterUIExecuteButton* b = button.Get()) b->Owner().SetActive(shown);
}

} // namespace

void BoosterButtonsPanel::InitBoosters() {
    HideAll();
    if (LevelBoosterManager* boosters = LevelBoosterManager::Instance()) boosters->ShowBoosters();
}

void BoosterButtonsPanel::HideAll() {
    Toggle(shockwaveButton, false);
    Toggle(bombRainButton, false);
    Toggle(lightningButton, false);
}

// Does not hide the other buttons, so HideAll must have run before for a single one to show.
void BoosterButtonsPanel::ApplyBooster(const LevelBoosterConfig& config) {
    using BoosterType = LevelBoosterConfig::BoosterType;
    switch (config.boosterType) {
    case BoosterType::lightning:
        Toggle(lightningButton, true);
        break;
    case BoosterType::bombRain:
        Toggle(bombRainButton, true);
        break;
    case BoosterType::shockWave:
        Toggle(shockwaveButton, true);
        break;
    // Bullet boosters have no button in this panel.
    case BoosterType::tracingBullet:
    case BoosterType::explosiveBullet:
        break;
    }
}

BoosterUIExecuteButton* BoosterButtonsPanel::ShownButton() const {
    // A button under an inactive parent does not count as shown, even if its own object is on.
    for (const engine::Handle<BoosterUIExecuteButton>* button :
         {&shockwaveButton, &bombRainButton, &lightningButton})
        if (BoosterUIExecuteButton* b = button->Get(); b != nullptr && b->Owner().ActiveInHierarchy())
            return b;
    return nullptr;
}
