#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

// The laser beam's trigger volume: the colliders inside it, and the beam length as the local z
// scale of its container. Lengths ease over time without creating anything per frame.
class LaserChecker : public engine::Component {
public:
    engine::Handle<engine::Transform> container; // local z scale = beam length

    std::function<void(engine::Collider&)> onEnterCollider;
    std::function<void(engine::Collider&)> onExitCollider;
    std::function<void()> onExitAllColliders;

    // Stores the mask, empties the list and starts checking.
    void Init(engine::LayerMask layers);
    // At once.
    void SetLaserLength(float length);
    // Eased in (sine) over `duration` seconds, replacing a running change.
    void SetLaserLength(float length, float duration);
    float LaserLength() const;
    // The checker's position plus its forward direction times the beam length.
    engine::Vector3 GetEndPosition() const;
    std::size_t ColliderCount() const { return colliders.size(); }
    engine::LayerMask LayersToInteract() const { return layersToInteract; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;

private:
    engine::Routine CountRoutine();

    engine::LayerMask layersToInteract;
    std::vector<engine::Handle<engine::Collider>> colliders;
    bool _ableToCheck = false;
    int _previousCount = 0;
    engine::RoutineHandle countRoutine;
    // The running length change.
    bool changing = false;
    float changeFrom = 0.0f;
    float changeTo = 0.0f;
    float changeDuration = 0.0f;
    float changeElapsed = 0.0f;
};
