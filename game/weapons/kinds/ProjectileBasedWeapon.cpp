#include "game/weapons/kinds/ProjectileBasedWeapon.h"

void ProjectileBasedWeapon::InitWeapon(Modules::Common::Scripts::IWarrior* warrior) {
    Weapon::InitWeapon(warrior);
    if (prewarmProjectiles) Prewarm();
}

void ProjectileBasedWeapon::TryToPrewarmProjectilesExternally() {
    if (prewarmProjectiles) Prewarm();
}

void ProjectileBasedWeapon::Prewarm() {
    _prewarmedProjectiles.clear();
}

void ProjectileBasedWeapon::OpenFire() {
    Weapon::OpenFire();
}
