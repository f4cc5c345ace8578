#pragma once

#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class LightningBoltEffect;
class Transform;
} // namespace engine

class AircraftController;

// The lightning booster: strikes the first alive aircraft within 30 degrees of the turret's look
// (horizontally) 0.2 s after it starts, with a bolt from lightningHeight above it; with none in
// the cone the bolt goes into the ground 300 units ahead. At strike time the unit must still exist
// and be alive, so a unit never dies twice.
class LightningController : public engine::Component {
public:
    static constexpr float ConeDegrees = 30.0f;
    static constexpr float StrikeDelay = 0.2f;
    static constexpr float BoltDelay = 0.01f;
    static constexpr float MissDistance = 300.0f;

    // Authored
    float lightningHeight = 0.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<LightningController>(
            "LightningController", engine::Field("lightningHeight", &LightningController::lightningHeight));
    }

    // Authored scene references
    engine::Handle<engine::Transform> startPos;
    engine::Handle<engine::Transform> endPos;
    engine::Handle<engine::LightningBoltEffect> lightningBoltScript;

    // The unit picked when the effect started (none: the bolt missed).
    AircraftController* Target() const;

protected:
    void Start() override;

private:
    engine::Routine StrikeRoutine();

    engine::Handle<AircraftController> target;
};
