#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

// The barrel motions the cannon and the legacy gun share: a linear recoil back and forward
// again, and a spin about the barrels' own axis that eases toward its target speed.
namespace BarrelMotion {

using Barrels = std::vector<engine::Handle<engine::Transform>>;

// Puts every barrel at its rest position and starts a recoil (elapsed 0).
inline void StartRecoil(const Barrels& barrels, float& elapsed) {
    for (const auto& barrel : barrels)
        if (engine::Transform* t = barrel.Get()) t->SetLocalPosition(engine::Vector3::Zero());
    elapsed = 0.0f;
}

// Advances a running recoil (elapsed >= 0) by dt: back by `distance` over one leg, forward over
// the next; elapsed goes below 0 when it is over.
inline void StepRecoil(const Barrels& barrels, float& elapsed, float dt, float legDuration, float distance) {
    if (elapsed < 0.0f) return;
    elapsed += dt;
    const float leg = std::min(elapsed / legDuration, 2.0f);
    const float back = leg <= 1.0f ? leg : 2.0f - leg;
    for (const auto& barrel : barrels)
        if (engine::Transform* t = barrel.Get()) {
            engine::Vector3 p = t->LocalPosition();
            p.z = -distance * back;
            t->SetLocalPosition(p);
        }
    if (leg >= 2.0f) elapsed = -1.0f;
}

// One frame of spin: the speed eases toward the target by inertia, the barrels turn by it.
inline void StepSpin(const Barrels& barrels, float& currentSpeed, float targetSpeed, float inertia,
                     float dt) {
    currentSpeed += (targetSpeed - currentSpeed) * std::clamp(dt * inertia, 0.0f, 1.0f);
    const float degrees = currentSpeed * dt;
    for (const auto& barrel : barrels)
        if (engine::Transform* t = barrel.Get())
            t->SetLocalRotation(t->LocalRotation() *
                                engine::Quaternion::AngleAxis(degrees, engine::Vector3::Forward()));
}

} // namespace BarrelMotion
