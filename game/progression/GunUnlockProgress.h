#pragma once

#include "game/core/base/MonoManager.h"

// The widget that shows the progress towards the second gun.
//
// FIXME: the progress itself and the "already unlocked" test come with the armory.
class GunUnlockProgress : public MonoManager<GunUnlockProgress> {
public:
    // Sets the widget up for the coming battle; hidden while the base-building chain is active.
    void Initialize();
};
