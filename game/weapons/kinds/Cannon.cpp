#include "game/weapons/kinds/Cannon.h"

bool Cannon::Contains(CannonMovementType type, CannonMovementType flag) {
    return type == flag || (static_cast<int>(type) & static_cast<int>(flag)) != 0;
}

void Cannon::InitWeapon(Modules::Common::Scripts::IWarrior* warrior) {
    ProjectileBasedWeapon::InitWeapon(warrior);
}

void Cannon::StartShooting() {
    ProjectileBasedWeapon::StartShooting();
}

void Cannon::OpenFire() {
    ProjectileBasedWeapon::OpenFire();
}

void Cannon::AfterFireCall() {}

void Cannon::StopCannonShootingEffects() {}

void Cannon::Recoil() {}

void Cannon::SetMuzzleLight(bool) {}

bool Cannon::SpinsWhileFiring() const {
    return Contains(cannonMovementType, CannonMovementType::Rotating) && shootingType != ShootingType::burst;
}

engine::Routine Cannon::SpinRoutine() {
    co_return;
}
