#pragma once

// Settings shared with the legacy gun; the weapons use its fire pattern.
struct WeaponSystemSettings {
    // Continuous fire, or bursts of shots with a pause after each.
    enum class ShootingType { continous = 0, burst = 1 };
};
