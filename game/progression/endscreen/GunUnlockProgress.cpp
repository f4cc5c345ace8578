/*
 * Turns the saved total level into a fraction of the gun's unlock level and shows it as a
 * percentage and a bar. Initialize decides whether the widget applies and fills it at once;
 * ShowData and Animate obey the two flags it stored. Animate later reads the level again and runs
 * from the percentage still on screen to the new one, so Initialize must come before it.
 */
#include "game/progression/endscreen/GunUnlockProgress.h"

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/services/ISecondGunSource.h"

namespace {

// The base-building chain (BaseManager::IsBaseSystemActive) is the remote switch.
bool IsBaseSystemActive() {
    return Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable;
}

int TotalLevel() {
    DataManager* data = DataManager::Instance();
    return data != nullptr ? data->GetTotalLevelNumber() : 0;
}

} // namespace

// Level 3 of 4 gives 0.75. The early return also keeps the division from meeting a zero.
float GunUnlockProgress::Fraction(int totalLevel, int unlockLevel) {
    if (unlockLevel <= 0) return 1.0f;
    return static_cast<float>(totalLevel) / static_cast<float>(unlockLevel);
}

int GunUnlockProgress::Percent(float fraction) {
    // In single precision, as the fraction is: 0.7f × 100 is 70 there, 69.99... in double.
    const float scaled = fraction * 100.0f;
    const double percent = std::trunc(static_cast<double>(scaled));
    // Converting a double outside int's range is undefined, so the limits are tested first. The
    // negated comparison also catches NaN, for which every ordering test is false.
    if (!(percent > static_cast<double>(INT_MIN))) return 0; // NaN too
    if (percent >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(percent);
}

void GunUnlockProgress::Initialize() {
    const std::optional<SecondGunInfo> gun = GameServices::Get<ISecondGunSource>().SecondGun();
    if (gun) {
        if (engine::Image* icon = gunIcon.Get()) icon->SetSprite(gun->icon);
        if (engine::Text* title = gunTitle.Get())
            ScriptLocalization::SetLocalizedText(*title, gun->name, ScriptLocalization::fonts());
    }
    // Without a second gun there is nothing to wait for.
    _isSecondGunUnlocked = !gun || gun->isUnlocked;
    // Both flags have to be set before ShowData below, which returns at once when they say the
    // widget does not apply.
    _cardsBeingUnlockedByLevels = !IsBaseSystemActive();
    isGunUnlockProgressActive = _cardsBeingUnlockedByLevels && !_isSecondGunUnlocked;
    Owner().SetActive(isGunUnlockProgressActive);
    ShowData(true);
}

void GunUnlockProgress::ShowData(bool force) {
    if (_isSecondGunUnlocked || !_cardsBeingUnlockedByLevels) return;
    const std::optional<SecondGunInfo> gun = GameServices::Get<ISecondGunSource>().SecondGun();
    const float fraction = Fraction(TotalLevel(), gun ? gun->unlockLevel : 0);
    const int percent = Percent(fraction);
    // The counter's starting value is read off the text before anything rewrites it. If 50 is
    // showing and the level now gives 75, the text counts from 50 to 75.
    const int from = WidgetSteps::WholeNumberOf(progressPercent);

    if (force) {
        WidgetSteps::SetText(progressPercent, std::to_string(percent));
        if (engine::Slider* bar = slider.Get()) bar->SetValue(fraction);
        WidgetSteps::SetActive(iconNormalBg, fraction < 1.0f);
        WidgetSteps::SetActive(iconUnlockedBg, fraction >= 1.0f);
        return;
    }
    WidgetSteps::SetActive(iconNormalBg, true);
    WidgetSteps::SetActive(iconUnlockedBg, false);
    if (engine::Text* text = progressPercent.Get()) {
        // An older counter left running would write to the same text as the new one.
        engine::Tweens::KillTweensOf(text);
        // The completion callback runs after this method has returned, so it holds copies of the
        // handles rather than raw pointers.
        const engine::Handle<engine::SceneObject> normal = iconNormalBg;
        const engine::Handle<engine::SceneObject> unlocked = iconUnlockedBg;
        engine::Tweens::Counter(*text, from, percent, AnimationSeconds).SetLink(Owner()).OnComplete([=] {
            if (percent != 100) return;
            WidgetSteps::SetActive(unlocked, true);
            WidgetSteps::SetActive(normal, false);
        });
    }
    if (engine::Slider* bar = slider.Get()) {
        engine::Tweens::KillTweensOf(bar);
        // Runs for the same time as the counter, so bar and number arrive together.
        engine::Tweens::Value(*bar, fraction, AnimationSeconds);
    }
}

void GunUnlockProgress::Animate() {
    if (_isSecondGunUnlocked || !_cardsBeingUnlockedByLevels) return;
    ShowData(false);
}
