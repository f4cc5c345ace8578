#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}

// A card pack falling on a parachute. It drops at `dropSpeed` from its first frame; a bullet
// hit takes the projectile's damage off its health, and once 3 s have passed a hit that leaves
// it without health collects it: the battle counts one card pack, the chest grows and the drop
// goes. On hard ground or the water it is lost.
class ParachuteController : public engine::Component {
public:
    static constexpr const char* BULLET_TAG = "bullet";
    static constexpr const char* HARD_COLLIDER_TAG = "hardCollider";
    static constexpr const char* OCEAN_TAG = "ocean";
    static constexpr float CollectableAfter = 3.0f; // seconds from the start of the drop
    static constexpr float OpenSeconds = 0.4f;      // the visual grows from 0 to 1
    static constexpr float ChestGrowSeconds = 0.6f;
    static constexpr engine::Vector3 CollectedChestScale{3.0f, 3.0f, 3.0f};

    // Authored
    float health = 0.0f;
    float dropSpeed = 5.0f; // units per second

    static constexpr auto Fields() {
        using P = ParachuteController;
        return engine::JsonFields<P>("ParachuteController", engine::Field("health", &P::health),
                                     engine::Field("dropSpeed", &P::dropSpeed));
    }

    engine::Handle<engine::Transform> visualContainer;
    engine::Handle<engine::Transform> chestContainer;

    // Run time
    bool isAlive = false;
    float startTime = 0.0f;

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void BulletHit(engine::SceneObject& bullet);
    void Collect();
    engine::Routine Drop();

    engine::RoutineHandle dropRoutine;
};
