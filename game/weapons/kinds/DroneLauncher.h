/*
 * Declares a projectile weapon that shows a hint laser from StartShooting to StopShooting.
 */
#pragma once

#include "game/core/combat/IPreciseWeapon.h"
#include "game/weapons/kinds/ProjectileBasedWeapon.h"

// Launches drones as its projectiles; a hint laser shows where it aims while it fires.
class DroneLauncher : public ProjectileBasedWeapon, public Modules::Common::Scripts::IPreciseWeapon {
public:
    bool hasHintLaser = false;
    // Not among the JSON fields, so it has to be assigned separately; an empty handle just shows
    // no laser.
    engine::Handle<engine::SceneObject> hintLaserForNavigation;

    static constexpr auto Fields() {
        return engine::JsonFields<DroneLauncher>("DroneLauncher",
                                                 engine::Field("hasHintLaser", &DroneLauncher::hasHintLaser));
    }

    void InitWeapon(Modules::Common::Scripts::IWarrior* warriorBelonged) override;
    void StartShooting() override;
    void StopShooting() override;

protected:
    // Nothing to undo after a single shot: the laser follows the whole firing period.
    void AfterFireCall() override {}

private:
    void ShowHintLaser(bool shown);
};
