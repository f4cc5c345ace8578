#pragma once

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Image;
class SceneObject;
class Slider;
class Text;
} // namespace engine

// The defence win screen's progress toward the level that unlocks the second gun card: a
// percentage with a bar. Prepared at every battle start (the level before the battle) and animated
// by the win screen (after the level was raised). It matters only while cards are unlocked by
// level (the base-building chain off) and the second gun is still locked; otherwise it is hidden
// and does nothing. An unlock level of 0 or less counts as reached: 100 %.
class GunUnlockProgress : public MonoManager<GunUnlockProgress> {
public:
    static constexpr float AnimationSeconds = 0.6f;

    // Authored
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> progressPercent; // a whole number; the animation reads it back
    engine::Handle<engine::Text> gunTitle;
    engine::Handle<engine::Image> gunIcon;
    engine::Handle<engine::SceneObject> iconNormalBg;
    engine::Handle<engine::SceneObject> iconUnlockedBg;

    bool isGunUnlockProgressActive = false;

    // Sets the widget up for the coming battle.
    void Initialize();
    // Fills (force) or animates the widget from the saved total level.
    void ShowData(bool force);
    // The win screen's step: ShowData(false) while the progress is active.
    void Animate();

    // Total level ÷ unlock level; 1 for an unlock level of 0 or less.
    static float Fraction(int totalLevel, int unlockLevel);
    // The whole percent of a fraction, truncated.
    static int Percent(float fraction);

private:
    bool _isSecondGunUnlocked = false;
    bool _cardsBeingUnlockedByLevels = false;
};
