#pragma once

#include <span>
#include <vector>

#include "engine/spline/SplineTypes.h"

namespace engine {

// A spline as a plain value: control points, curve type, open or closed, and a sampled
// table of the curve that maps percent to distance. It knows no transform: every position
// and distance is in the space its points are given in.
//
// Percent is the fraction of the length: percent p lies p x Length() along the curve from
// the first point, so equal steps of percent are equal distances. The table samples each
// segment SampleRate() times; between samples the curve itself is evaluated, so positions lie
// on the curve and distances are exact to the sampled polyline.
//
// Edits mark the table stale; the next query (or Rebuild) builds it again.
class SplinePath {
public:
    static constexpr int DefaultSampleRate = 10;

    SplinePath() = default;
    explicit SplinePath(std::vector<SplinePoint> points, SplineType type = SplineType::CatmullRom);

    // Shape
    int PointCount() const { return static_cast<int>(points.size()); }
    std::span<const SplinePoint> Points() const { return points; }
    const SplinePoint& GetPoint(int index) const; // Require: index in range
    void SetPoints(std::vector<SplinePoint> newPoints);
    void SetPoint(int index, const SplinePoint& point); // Require: index in range
    void AddPoint(const SplinePoint& point);
    SplineType Type() const { return type; }
    void SetType(SplineType value);
    // A closed spline runs on from the last point back to the first; percent 0 and 1 meet.
    bool IsClosed() const { return closed; }
    void SetClosed(bool value);
    // Samples per segment in the distance table (at least 1).
    int SampleRate() const { return sampleRate; }
    void SetSampleRate(int samplesPerSegment); // Require: at least 1
    int SegmentCount() const;
    // Builds the distance table now.
    void Rebuild() const;

    // Evaluation. Percents outside [0, 1] are clamped. An empty spline evaluates to the origin;
    // a spline of length zero maps percent evenly over its segments.
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const;
    SplineSample EvaluateAtDistance(double distance) const;
    // Percent reached by travelling a distance (>= 0) from a percent; stops at either end.
    double Travel(double fromPercent, double distance,
                  SplineDirection direction = SplineDirection::Forward) const;
    // Length of the curve between two percents, in either order.
    double CalculateLength(double fromPercent = 0.0, double toPercent = 1.0) const;
    double DistanceToPercent(double distance) const;
    double PercentToDistance(double percent) const;
    // The sample nearest to a point, searched between two percents.
    SplineSample Project(Vector3 point, double fromPercent = 0.0, double toPercent = 1.0) const;
    // Percent at which the curve passes control point index (near it, for a B-spline).
    double GetPointPercent(int index) const; // Require: index in range

private:
    struct Table {
        std::vector<Vector3> positions;
        std::vector<double> distances;  // from the start, ascending
        std::vector<double> parameters; // segment index + fraction within it
        double length = 0.0;
    };

    void MarkDirty() { dirty = true; }
    const Table& Built() const;
    double ParameterAtDistance(double distance) const;
    double ParameterAtPercent(double percent) const;
    // Position and derivative of the curve at a parameter in [0, SegmentCount()].
    void CurveAt(double parameter, Vector3& position, Vector3& derivative) const;
    Vector3 ControlPosition(int index) const; // wraps when closed, mirrors past the ends when open
    SplineSample SampleAt(double parameter, double percent) const;

    std::vector<SplinePoint> points;
    SplineType type = SplineType::CatmullRom;
    bool closed = false;
    int sampleRate = DefaultSampleRate;
    mutable Table table;       // cache of the sampled curve
    mutable bool dirty = true; // the table no longer matches the points
};

} // namespace engine
