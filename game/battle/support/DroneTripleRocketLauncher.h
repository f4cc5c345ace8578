/*
 * Supplies the JSON section name for a spread launcher; the rocket count comes from
 * launchPositions.
 */
#pragma once

#include "game/battle/support/DroneSpreadRocketLauncher.h"

// The three-rocket drone's launcher.
class DroneTripleRocketLauncher : public DroneSpreadRocketLauncher<DroneTripleRocketLauncher> {
public:
    // Read by the base template's Fields() as Self::FieldsName.
    static constexpr const char* FieldsName = "DroneTripleRocketLauncher";
};
