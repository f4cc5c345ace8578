#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "game/core/base/AuthoredJson.h"

// A chain of cubic Bézier segments in 2D: the mission map's path. Anchors stand at the indices
// divisible by 3, two control points between two anchors; an open curve of n segments has
// 3n + 1 points, a closed one 3n (its last two are the controls between the last anchor and the
// first). The editing operations keep that shape and, with automatic control points on, place
// the controls so the curve runs smoothly through its anchors.
class Spline {
public:
    // The most steps a segment is sampled with, whatever its length and the resolution.
    static constexpr float MaxDivisionsPerSegment = 1.0e6f;

    // Four points around the centre: (-1, 0), (-0.5, 0.5), (0.5, -0.5), (1, 0); open, automatic
    // control points off.
    explicit Spline(engine::Vector2 centre = engine::Vector2::Zero());

    static constexpr auto Fields() {
        return engine::JsonFields<Spline>(
            "Spline", engine::Field("points", &Spline::points), engine::Field("isClosed", &Spline::isClosed),
            engine::Field("autoSetControlPoints", &Spline::autoSetControlPoints));
    }
    // Whether the points have the shape of an open or closed curve of at least one segment
    // (authored data is checked with it before use).
    bool IsWellFormed() const;

    // Points
    engine::Vector2 operator[](int i) const { return points.at(static_cast<std::size_t>(i)); }
    const std::vector<engine::Vector2>& Points() const { return points; }
    int NumPoints() const { return static_cast<int>(points.size()); }
    int NumSegments() const { return NumPoints() / 3; }
    int LoopIndex(int i) const;
    // The four points of segment i; std::logic_error for a segment outside the curve.
    std::array<engine::Vector2, 4> GetPointsInSegment(int i) const;

    // Settings
    bool IsClosed() const { return isClosed; }
    void SetIsClosed(bool closed);
    bool AutoSetControlPoints() const { return autoSetControlPoints; }
    void SetAutoSetControlPoints(bool autoSet);

    // Editing (authoring); an index outside the curve is a std::logic_error.
    void AddSegment(engine::Vector2 anchorPos);
    void SplitSegment(engine::Vector2 anchorPos, int segmentIndex);
    // Done only while more than 2 segments remain, or 1 on an open curve.
    void DeleteSegment(int anchorIndex);
    void MovePoint(int i, engine::Vector2 pos);

    // Points along the curve, `spacing` apart, starting with the first anchor. A spacing that is
    // not above 0 or a resolution below 0 (or either not a number) is refused with an error: the
    // answer is then the first anchor alone. A resolution of 0 samples each segment once, and no
    // segment is sampled in more than MaxDivisionsPerSegment steps.
    std::vector<engine::Vector2> CalculateEvenlySpacedPoints(float spacing, float resolution = 1.0f) const;

private:
    void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);
    void AutoSetAllControlPoints();
    void AutoSetStartAndEndControls();
    void AutoSetAnchorControlPoints(int anchorIndex);
    bool InList(int i) const { return i >= 0 && i < NumPoints(); }
    engine::Vector2& At(int i);

    std::vector<engine::Vector2> points;
    bool isClosed = false;
    bool autoSetControlPoints = false;
};
