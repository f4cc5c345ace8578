/*
 * Supplies the JSON section name for a spread launcher; the rocket count comes from
 * launchPositions.
 */
#pragma once

#include "game/battle/support/DroneSpreadRocketLauncher.h"

// The four-rocket drone's launcher.
class DroneQuadripleRocketLauncher : public DroneSpreadRocketLauncher<DroneQuadripleRocketLauncher> {
public:
    // Read by the base template's Fields() as Self::FieldsName.
    static constexpr const char* FieldsName = "DroneQuadripleRocketLauncher";
};
