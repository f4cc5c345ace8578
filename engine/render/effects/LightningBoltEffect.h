#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Camera;
class Transform;

// A lightning bolt as state: Trigger() makes it active for Duration seconds of scaled time
// with a jagged line of points from the start to the end. Each generation splits every
// segment at its middle and pushes the middle sideways by up to ChaosFactor times the
// segment's length, so a bolt has 2^Generations + 1 points, the first exactly at the start
// and the last exactly at the end. The shape is drawn from one value of the engine's global
// generator per trigger, so a seeded engine::Random gives the same bolts.
// Ends given as transforms follow them while the bolt is active.
class LightningBoltEffect : public Component {
public:
    static constexpr int MaxGenerations = 8;

    LightningBoltEffect() = default;

    // Ends: a transform, when set and alive, wins over the fixed point.
    Vector3 StartPosition() const { return startPosition; }
    void SetStartPosition(Vector3 world) { startPosition = world; }
    Vector3 EndPosition() const { return endPosition; }
    void SetEndPosition(Vector3 world) { endPosition = world; }
    void SetStartObject(Transform* transform);
    void SetEndObject(Transform* transform);
    Transform* StartObject() const;
    Transform* EndObject() const;
    Vector3 CurrentStart() const;
    Vector3 CurrentEnd() const;

    // Settings
    int Generations() const { return generations; }
    void SetGenerations(int value); // clamped to [1, MaxGenerations]
    float ChaosFactor() const { return chaosFactor; }
    void SetChaosFactor(float value); // clamped to [0, 1]
    float Duration() const { return duration; }
    void SetDuration(float seconds); // at least 0
    // The camera the bolt faces; kept for a screen front end.
    void SetCamera(Camera* camera);
    Camera* GetCamera() const;

    // Strikes
    void Trigger();
    bool IsActive() const { return active; }
    float TimeLeft() const { return timeLeft; }
    int TriggerCount() const { return triggerCount; }
    // The bolt's points while active; empty otherwise.
    std::span<const Vector3> Points() const { return points; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Generate();

    Vector3 startPosition;
    Vector3 endPosition;
    Handle<Transform> startObject;
    Handle<Transform> endObject;
    Handle<Camera> camera;
    int generations = 6;
    float chaosFactor = 0.15f;
    float duration = 0.05f;

    bool active = false;
    float timeLeft = 0.0f;
    int triggerCount = 0;
    std::uint32_t seed = 0;
    std::vector<Vector3> points;
    float lastClock = 0.0f;
};

} // namespace engine
