#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Slider;
class Transform;
} // namespace engine

// The small world-space widgets of the battle, which face the camera and grow with distance so
// that they keep their size on the screen.
namespace world_markers {

// Scale per unit of distance from the camera.
inline constexpr float ScalePerDistance = 0.004374959f;

// The camera markers face: the battle camera in defence and duel, the attack follow camera in
// attack; nullptr without one.
engine::Transform* MarkerCamera();
// Turns `marker` toward the camera and, beyond a distance of 1, scales it by distance x factor.
void FaceAndScale(engine::Transform& marker, const engine::Transform& camera, float factor);

} // namespace world_markers

// A world-space marker over a unit or an object; gone once the battle has ended.
class ObjectIndicator : public engine::Component {
public:
    static constexpr float ScalePerDistance = world_markers::ScalePerDistance;

protected:
    void LateUpdate() override;
};

// A unit's (or a base item's) health bar in the world: full at first, then current ÷ maximum
// after every hit the unit survives; hidden while the battle does not run.
class AircraftHealthIndicator : public engine::Component {
public:
    engine::Handle<engine::Slider> slider;
    bool ScaleOnDistance = false; // authored
    float scaleOnDistance = world_markers::ScalePerDistance;

    // Follows a damage event of (current, maximum) health.
    void Listen(engine::Signal<float, int>& damage);
    void Show(float current, int maximum);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Subscription damageListener;
};

// Far and close versions of a particle effect; both start off.
class ParticleLOD : public engine::Component {
public:
    engine::Handle<engine::SceneObject> FarVersion;
    engine::Handle<engine::SceneObject> CloseVersion;

protected:
    void Awake() override;
};
