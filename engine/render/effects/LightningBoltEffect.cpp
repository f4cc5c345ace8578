/*
 * Builds a jagged line between two ends by repeated midpoint displacement and keeps it for a short
 * time. Trigger draws a seed, starts the countdown and generates the points; LateUpdate then runs
 * the countdown by scaled time, and either empties the line or, if an end is a live transform,
 * generates it again. Generate depends on the stored seed, the settings and the current ends, so
 * the kinks keep their pattern while the ends move.
 */
#include "engine/render/effects/LightningBoltEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
float ScaledClock() {
    const FrameLoop* loop = FrameLoop::TryCurrent();
    return loop ? loop->TimeSinceStart() : 0.0f;
}

// A unit vector at right angles to axis (which need not be unit length).
Vector3 Perpendicular(Vector3 axis, Vector3 hint) {
    Vector3 p = Vector3::ProjectOnPlane(hint, axis);
    // A hint almost parallel to the axis leaves nothing after projection, so a cross product with
    // a fixed direction takes over.
    if (p.SqrMagnitude() < 1e-12f)
        p = Vector3::Cross(axis, std::fabs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right());
    // Avoids normalizing a near-zero vector. For a zero-length segment the direction has no
    // effect, because Generate scales the push by the segment's length.
    if (p.SqrMagnitude() < 1e-12f) return Vector3::Up();
    return p.Normalized();
}
} // namespace

void LightningBoltEffect::SetStartObject(Transform* transform) {
    startObject = transform;
}
void LightningBoltEffect::SetEndObject(Transform* transform) {
    endObject = transform;
}
Transform* LightningBoltEffect::StartObject() const {
    return startObject.Get();
}
Transform* LightningBoltEffect::EndObject() const {
    return endObject.Get();
}
void LightningBoltEffect::SetCamera(Camera* value) {
    camera = value;
}
Camera* LightningBoltEffect::GetCamera() const {
    return camera.Get();
}

Vector3 LightningBoltEffect::CurrentStart() const {
    const Transform* t = startObject.Get();
    return t ? t->Position() : startPosition;
}

Vector3 LightningBoltEffect::CurrentEnd() const {
    const Transform* t = endObject.Get();
    return t ? t->Position() : endPosition;
}

void LightningBoltEffect::SetGenerations(int value) {
    generations = std::clamp(value, 1, MaxGenerations);
}
void LightningBoltEffect::SetChaosFactor(float value) {
    chaosFactor = std::isfinite(value) ? Mathf::Clamp01(value) : chaosFactor;
}
void LightningBoltEffect::SetDuration(float seconds) {
    duration = std::isfinite(seconds) ? std::max(0.0f, seconds) : duration;
}

void LightningBoltEffect::Trigger() {
    seed = Random::Generator().NextUInt();
    active = true;
    timeLeft = duration;
    ++triggerCount;
    // Restarting the clock here keeps time from before the trigger out of the countdown.
    lastClock = ScaledClock();
    Generate();
}

void LightningBoltEffect::Generate() {
    // Seeding a local generator afresh on each call repeats the same draws, and leaves the global
    // generator advanced by one value per trigger whatever the generation count.
    RandomGenerator shape(seed);
    points.assign({CurrentStart(), CurrentEnd()});
    std::vector<Vector3> next;
    for (int g = 0; g < generations; ++g) {
        next.clear();
        // n points have n - 1 segments; each adds its start and its middle, and the last point
        // follows, giving 2n - 1. So 2 points become 3, then 5, and 65 after 6 generations.
        next.reserve(points.size() * 2 - 1);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const Vector3 a = points[i];
            const Vector3 b = points[i + 1];
            const Vector3 along = b - a;
            const Vector3 side = Perpendicular(along, shape.OnUnitSphere());
            // With a chaos factor of 0.15, a segment 10 units long has its middle moved by at most
            // 1.5 units either way; halved segments get halved limits, so later kinks are finer.
            const float push = shape.Range(-1.0f, 1.0f) * chaosFactor * along.Magnitude();
            next.push_back(a);
            next.push_back((a + b) * 0.5f + side * push);
        }
        next.push_back(points.back());
        points.swap(next);
    }
}

void LightningBoltEffect::OnEnable() {
    lastClock = ScaledClock();
}

void LightningBoltEffect::OnDisable() {
    active = false;
    timeLeft = 0.0f;
    points.clear();
}

void LightningBoltEffect::LateUpdate() {
    const float now = ScaledClock();
    const float elapsed = std::max(0.0f, now - lastClock);
    lastClock = now;
    // The clock was already updated above, so idle time does not pile up. When scaled time stands
    // still, the bolt holds its shape and its time left.
    if (!active || elapsed <= 0.0f) return;
    timeLeft -= elapsed;
    if (timeLeft <= 0.0f) {
        active = false;
        timeLeft = 0.0f;
        points.clear();
        return;
    }
    // Follow moving ends with the same shape.
    if (startObject.Get() || endObject.Get()) Generate();
}

} // namespace engine
