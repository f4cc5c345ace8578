#pragma once

class AircraftController;

// The target of a lightning or bomb-rain strike: the first alive aircraft of the current wave, in
// the wave's order, whose horizontal angle to the turret's look direction is below the cone
// (measured from the turret's movement position; a unit with no horizontal offset, or a turret
// with no horizontal look, is taken without the test). None without a wave or a turret.
struct BoosterTargets {
    static AircraftController* FirstAircraftInCone(float coneDegrees);
};
