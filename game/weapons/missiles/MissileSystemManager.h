#pragma once

#include <string>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Transform;
}

class ConsumableMissileLauncherButton;
class SelfGuidedRocketLauncher;
class SelfGuidedRocketLauncherButtonController;

// The equipped missile card in battle. A HUD button creates the card's launcher model at the
// launch point; the launcher picks the targets in front of the turret and fires. Two modes, by
// the remote switch consumableMissiles:
//   self-guided  the button fills while any weapon fires and by every hit of the player's
//                projectiles; a full button launches once and is emptied by a launch that found
//                targets;
//   consumable   the button shows the saved missile stock and launches while it is above 0.
// Every launch that finds targets uses one missile of the stock, which never goes below 0. While
// a launcher created by a press has not yet looked for its targets, further presses are ignored,
// so one launch never spends two missiles.
class MissileSystemManager : public MonoManager<MissileSystemManager> {
public:
    // Authored (the battle scene)
    float fillIncreaseAmountDelta = 0.0f; // fill added per rendered frame while weapons fire
    float fillIncreaseOnHit = 0.0f;       // fill added per point of damage of a hit

    static constexpr auto Fields() {
        using M = MissileSystemManager;
        return engine::JsonFields<M>("MissileSystemManager",
                                     engine::Field("fillIncreaseAmountDelta", &M::fillIncreaseAmountDelta),
                                     engine::Field("fillIncreaseOnHit", &M::fillIncreaseOnHit));
    }

    // Authored scene references
    std::string missileLauncherPrefab; // the equipped missile card's model, set at start
    engine::Handle<engine::Transform> spawnPos;
    engine::Handle<SelfGuidedRocketLauncherButtonController> selfGuidedButton;
    engine::Handle<ConsumableMissileLauncherButton> consumableButton;

    // Raised once per launch that found targets, after the stock was updated.
    engine::Signal<> OnMissileLaunched;

    // Set-up
    void Initialize();
    bool AreMissilesAvailable() const { return missilesAvailable; }
    bool IsConsumableMode() const { return consumableMode; }

    // Button fill
    void StartShootingButtonFill();
    void StopShootingButtonFill();
    void OnBulletEnemyHit(float bulletDamage);
    void IncreaseFills(float deltaAmount);
    void ResetFillAmount();
    float CurrentFillAmount() const { return currentFillAmount; }
    bool IsFilling() const { return !FillRoutineC.IsEmpty(); }
    bool IsEnabled() const { return isEnabled; }

    // Launch
    void SelfGuidedRocketBtnClick();
    void ConsumableMissleBtnClicked();
    void LaunchMissileSystem();
    // A launcher found its targets: one missile used, the button emptied.
    void RocketLaunched();
    // A launcher looked for its targets (found or not): presses launch again.
    void LauncherReported(const SelfGuidedRocketLauncher& launcher);
    bool IsLaunchPending() const;

protected:
    void Start() override;

private:
    engine::Routine FillRoutine();

    bool isEnabled = false;
    float currentFillAmount = 0.0f;
    engine::RoutineHandle FillRoutineC;
    bool missilesAvailable = false;
    bool consumableMode = false;
    engine::Handle<SelfGuidedRocketLauncher> pendingLauncher;
};
