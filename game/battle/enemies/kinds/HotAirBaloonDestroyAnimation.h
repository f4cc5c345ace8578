#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

// The wreck animation of a hot-air balloon, in its wreck look: from its first frame the particle
// container grows and moves to its end point along two curves, while the objects of the disable
// sequence fold flat and switch off one after another.
class HotAirBaloonDestroyAnimation : public engine::Component {
public:
    // Authored
    std::vector<engine::Vector2> particlesScaleCurve; // [time, value] keys over 0..1
    std::vector<engine::Vector2> particlesMoveCurve;
    float particleMoveDuration = 1.0f;
    float disableSequenceInterval = 0.2f;

    static constexpr auto Fields() {
        using H = HotAirBaloonDestroyAnimation;
        return engine::JsonFields<H>(
            "HotAirBaloonDestroyAnimation",
            engine::Field("particlesScaleCurve", &H::particlesScaleCurve, CurveKeys{}),
            engine::Field("particlesMoveCurve", &H::particlesMoveCurve, CurveKeys{}),
            engine::Field("particleMoveDuration", &H::particleMoveDuration),
            engine::Field("disableSequenceInterval", &H::disableSequenceInterval));
    }

    engine::Handle<engine::Transform> particleContainer;
    engine::Handle<engine::Transform> particleEndPos;
    std::vector<engine::Handle<engine::SceneObject>> disableSequence;

    bool IsMovingParticles() const { return moving.IsRunning(); }
    bool IsDisabling() const { return disabling.IsRunning(); }

    // A curve of [time, value] keys at t: linear between keys, held beyond the ends; 1 without keys.
    static float Evaluate(const std::vector<engine::Vector2>& keys, float t);

protected:
    void Awake() override { ReserveRoutines(2); }
    void Start() override;

private:
    engine::Routine MoveParticles();
    engine::Routine DisableSequence();

    engine::RoutineHandle moving;
    engine::RoutineHandle disabling;
};
