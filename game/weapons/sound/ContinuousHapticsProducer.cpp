#include "game/weapons/sound/ContinuousHapticsProducer.h"

#include "game/weapons/core/Weapon.h"
#include "game/weapons/services/IBattleHaptics.h"
#include "game/weapons/services/WeaponServices.h"

void ContinuousHapticsProducer::InitWeaponHaptics(Weapon& weapon) {
    shootingStarted = weapon.OnShootingStarted.Subscribe([this] { StartPulses(); });
    shootingEnd = weapon.OnShootingEnd.Subscribe([this] { stream.Stop(); });
    _hapticsAvailable = WeaponServices::BattleHaptics().AreHapticsAvailable();
}

void ContinuousHapticsProducer::StartPulses() {
    stream.Stop();
    if (_hapticsAvailable) stream.Start(hapticInterval);
}

void ContinuousHapticsProducer::FixedUpdate() {
    stream.FixedStep();
}

void ContinuousHapticsProducer::OnDisable() {
    stream.Stop();
}
