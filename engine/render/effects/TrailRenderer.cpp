/*
 * Records an object's path as a list of aging points and derives width and bounds from it. Each
 * LateUpdate ages the points, prunes the expired ones and then may append the current position, so
 * a new point starts at age 0 and first ages on the next update.
 */
#include "engine/render/effects/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Require.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
float ScaledClock() {
    const FrameLoop* loop = FrameLoop::TryCurrent();
    return loop ? loop->TimeSinceStart() : 0.0f;
}
} // namespace

void TrailRenderer::SetTime(float seconds) {
    time = std::isfinite(seconds) ? std::max(0.0f, seconds) : time;
    // Applies a shorter time at once; a time of 0 empties the trail.
    Prune();
}

void TrailRenderer::SetMinVertexDistance(float value) {
    minVertexDistance = std::isfinite(value) ? std::max(0.0f, value) : minVertexDistance;
}

void TrailRenderer::AddPosition(Vector3 world) {
    // Skips the emitting flag and the minimum distance. The added point becomes the newest, so
    // LateUpdate measures its next distance from here.
    points.push_back({world, 0.0f});
}

Vector3 TrailRenderer::GetPosition(int index) const {
    Require(index >= 0 && index < PositionCount(), "TrailRenderer::GetPosition index out of range");
    return points[static_cast<std::size_t>(index)].position;
}

float TrailRenderer::WidthAtAge(float age) const {
    // With a time of 5, an age of 2.5 gives the halfway width. A time of 0 gives the end width and
    // avoids dividing by zero.
    const float t = time > 0.0f ? Mathf::Clamp01(age / time) : 1.0f;
    return Mathf::LerpUnclamped(startWidth, endWidth, t) * widthMultiplier;
}

Bounds TrailRenderer::LocalBounds() const {
    if (points.empty()) return Bounds{};
    const Transform& t = GetTransform();
    Bounds box{t.InverseTransformPoint(points.front().position), Vector3::Zero()};
    for (const TrailPoint& p : points)
        box.Encapsulate(t.InverseTransformPoint(p.position));
    return box;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // Time spent disabled does not age the points that were kept.
    lastClock = ScaledClock();
}

void TrailRenderer::LateUpdate() {
    const float now = ScaledClock();
    const float elapsed = std::max(0.0f, now - lastClock);
    lastClock = now;
    for (TrailPoint& p : points)
        p.age += elapsed;
    Prune();
    // With a time of 0, a new point would only be pruned on the next update.
    if (!emitting || time <= 0.0f) return;
    const Vector3 head = GetTransform().Position();
    if (points.empty() || Vector3::Distance(points.back().position, head) >= minVertexDistance)
        points.push_back({head, 0.0f});
}

void TrailRenderer::Prune() {
    std::erase_if(points, [this](const TrailPoint& p) { return p.age >= time; });
}

} // namespace engine
