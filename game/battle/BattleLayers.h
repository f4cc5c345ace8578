#pragma once

// The physics layers of the battle scene, in one place so no two systems share a number by
// chance. Layer 0 holds the player's shells and everything left on the default.
namespace BattleLayers {
inline constexpr int EnemyUnit = 9;      // the units' hit areas
inline constexpr int Wreck = 10;         // falling wrecks and broken-off parts: touch terrain only
inline constexpr int Terrain = 11;       // the ground and the water
inline constexpr int ShockWave = 12;     // the shock wave booster: touches enemy units only
inline constexpr int EnemyMunition = 13; // enemy bullets and rockets
inline constexpr int PlayerArea = 14;    // the turret's hit and close-pass areas
} // namespace BattleLayers
