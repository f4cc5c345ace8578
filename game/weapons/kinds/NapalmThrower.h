/*
 * Declares a projectile weapon with barrel vapour timed by a routine, whose handle also answers
 * whether it is vaping.
 */
#pragma once

#include "game/weapons/kinds/ProjectileBasedWeapon.h"

namespace engine {
class ParticleSystem;
}

// Throws burning projectiles; after it stops, its barrel vapours for durationToVape seconds.
class NapalmThrower : public ProjectileBasedWeapon {
public:
    // When false, StartShooting and StopShooting leave both the particle system and the routine
    // alone.
    bool hasBarrelVapor = false;
    // Not read from JSON; an empty handle skips the particles while the timing still runs.
    engine::Handle<engine::ParticleSystem> barrelVapor;
    float durationToVape = 0.0f; // seconds

    static constexpr auto Fields() {
        return engine::JsonFields<NapalmThrower>(
            "NapalmThrower", engine::Field("hasBarrelVapor", &NapalmThrower::hasBarrelVapor),
            engine::Field("durationToVape", &NapalmThrower::durationToVape));
    }

    void InitWeapon(Modules::Common::Scripts::IWarrior* warriorBelonged) override;
    void StartShooting() override;
    void StopShooting() override;
    bool IsVaping() const { return vaporRoutine.IsRunning(); }

private:
    void StopVapor();
    engine::Routine VaporRoutine();

    float _vapingTimeElapsed = 0.0f;
    engine::RoutineHandle vaporRoutine;
};
