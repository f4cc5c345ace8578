#pragma once

#include "engine/physics/LayerMask.h"

// What the UI kit needs from features that come up later (the battle camera), reached through
// hooks they set, so the kit includes none of them. Plain function pointers: a hook holds no
// object and resolves its manager each time it is called. An unset hook does nothing.
struct UIKitHooks {
    // BattleCameraController::OverrideClipDistancesByLayers on the battle camera; unset (or
    // answering false) while there is no battle camera.
    static inline bool (*overrideBattleCameraClipDistances)(engine::LayerMask layers,
                                                            float distance) = nullptr;

    static void Reset() { overrideBattleCameraClipDistances = nullptr; }
};
