/*
 * Lets the barrel give off vapour for a set time after shooting stops, through a routine that
 * StopShooting starts and StartShooting cuts short.
 */
#include "game/weapons/kinds/NapalmThrower.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/time/FrameLoop.h"

void NapalmThrower::InitWeapon(Modules::Common::Scripts::IWarrior* warrior) {
    ProjectileBasedWeapon::InitWeapon(warrior);
    if (hasBarrelVapor) StopVapor();
}

void NapalmThrower::StartShooting() {
    ProjectileBasedWeapon::StartShooting();
    if (!hasBarrelVapor) return;
    // Needed besides stopping the routine, which when cut short does not reach its own StopVapor.
    StopVapor();
    StopRoutine(vaporRoutine);
}

void NapalmThrower::StopShooting() {
    ProjectileBasedWeapon::StopShooting();
    if (!hasBarrelVapor) return;
    StopRoutine(vaporRoutine);
    vaporRoutine = StartRoutine(VaporRoutine());
}

void NapalmThrower::StopVapor() {
    if (engine::ParticleSystem* vapor = barrelVapor.Get()) vapor->Stop();
}

engine::Routine NapalmThrower::VaporRoutine() {
    _vapingTimeElapsed = 0.0f;
    if (engine::ParticleSystem* vapor = barrelVapor.Get()) vapor->Play();
    // With a duration of 0 the loop is skipped and the vapour stops at once.
    while (durationToVape > _vapingTimeElapsed) {
        co_await engine::EndOfFrame();
        _vapingTimeElapsed += engine::Time::DeltaTime();
    }
    StopVapor();
}
