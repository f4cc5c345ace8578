/*
 * Ties a pulse stream to a weapon's shooting events and advances it on each physics step.
 * InitWeaponHaptics has to run first, since it makes the subscriptions and reads the availability
 * that StartPulses checks.
 */
#include "game/weapons/sound/ContinuousHapticsProducer.h"

#include "game/core/audio/HapticManager.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/services/IBattleHaptics.h"
#include "game/weapons/services/WeaponServices.h"
#include "game/weapons/sound/WeaponFeedback.h"

void ContinuousHapticsProducer::InitWeaponHaptics(Weapon& weapon) {
    shootingStarted = weapon.OnShootingStarted.Subscribe([this] { StartPulses(); });
    shootingEnd = weapon.OnShootingEnd.Subscribe([this] { stream.Stop(); });
    _hapticsAvailable = WeaponServices::BattleHaptics().AreHapticsAvailable();
    hapticManager = engine::Handle<HapticManager>(WeaponFeedback::FindHapticManager());
}

void ContinuousHapticsProducer::StartPulses() {
    // Stops first, so a repeated start begins a fresh stream and an unavailable one leaves nothing
    // running.
    stream.Stop();
    if (_hapticsAvailable) stream.Start(hapticInterval, hapticManager.Get());
}

void ContinuousHapticsProducer::FixedUpdate() {
    stream.FixedStep();
}

void ContinuousHapticsProducer::OnDisable() {
    // No physics steps are expected while disabled, so the stream is ended rather than left
    // half-way.
    stream.Stop();
}
