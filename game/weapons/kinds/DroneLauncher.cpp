/*
 * Ties the hint laser to shooting: on after the base weapon starts, off after it stops or is
 * initialised, and untouched when hasHintLaser is false or the handle is empty.
 */
#include "game/weapons/kinds/DroneLauncher.h"

void DroneLauncher::InitWeapon(Modules::Common::Scripts::IWarrior* warrior) {
    ProjectileBasedWeapon::InitWeapon(warrior);
    ShowHintLaser(false);
}

void DroneLauncher::StartShooting() {
    ProjectileBasedWeapon::StartShooting();
    ShowHintLaser(true);
}

void DroneLauncher::StopShooting() {
    ProjectileBasedWeapon::StopShooting();
    ShowHintLaser(false);
}

void DroneLauncher::ShowHintLaser(bool shown) {
    if (!hasHintLaser) return;
    if (engine::SceneObject* hint = hintLaserForNavigation.Get()) hint->SetActive(shown);
}
