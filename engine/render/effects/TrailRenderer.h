#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// One recorded point of a trail, in world space.
struct TrailPoint {
    Vector3 position;
    float age = 0.0f; // seconds of scaled time since it was recorded
};

// A trail as state: while emitting, the transform's world position is recorded after each
// frame's late update whenever it moved at least MinVertexDistance from the newest point;
// points age with scaled time and are dropped once older than Time. Materials come from Renderer.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() = default;

    // Settings
    float Time() const { return time; } // seconds a point lives
    void SetTime(float seconds);        // at least 0; older points go at once
    float StartWidth() const { return startWidth; }
    void SetStartWidth(float value) { startWidth = value; }
    float EndWidth() const { return endWidth; }
    void SetEndWidth(float value) { endWidth = value; }
    float WidthMultiplier() const { return widthMultiplier; }
    void SetWidthMultiplier(float value) { widthMultiplier = value; }
    float MinVertexDistance() const { return minVertexDistance; }
    void SetMinVertexDistance(float value); // at least 0
    bool IsEmitting() const { return emitting; }
    void SetEmitting(bool value) { emitting = value; }

    // Points, oldest first
    void Clear() { points.clear(); }
    void AddPosition(Vector3 world);
    int PositionCount() const { return static_cast<int>(points.size()); }
    Vector3 GetPosition(int index) const; // Require: index in range
    std::span<const TrailPoint> Points() const { return points; }
    // Width at a point of that age: StartWidth when new, EndWidth at Time, times the multiplier.
    float WidthAtAge(float age) const;

    Bounds LocalBounds() const override; // the points, in the object's local space

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Prune();

    float time = 5.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    std::vector<TrailPoint> points;
    float lastClock = 0.0f;
};

} // namespace engine
