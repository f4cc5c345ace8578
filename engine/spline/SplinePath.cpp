/*
 * Turns a list of control points into a curve that can be queried by percent or by distance.
 * Setters only store data and mark the table stale; a query that needs lengths goes through Built,
 * which samples the curve once and reuses the result until the next edit. A percent is turned into
 * a distance, looked up in the table as a curve parameter (segment index plus fraction), and
 * handed to CurveAt, which holds the formula of each curve type. CurveAt reads the points directly
 * and never the table, which is what lets Rebuild call it while filling the table.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Require.h"

namespace engine {

namespace {

// Compared with plain lengths in SampleAt, whereas UpFor compares a squared length: its 1e-8 means
// a length of 1e-4.
constexpr float MinDirectionLength = 1e-6f;

// NaN reads as 0, so a bad percent can never reach the integer segment index.
double Clamp01(double v) {
    // The order of the tests matters: NaN fails v > 0.0 and falls through to 0, while std::clamp
    // would hand it back unchanged.
    return v > 0.0 ? (v < 1.0 ? v : 1.0) : 0.0;
}

// The normal made perpendicular to forward; a world axis stands in when they are parallel.
Vector3 UpFor(Vector3 normal, Vector3 forward) {
    const Vector3 candidates[] = {normal, Vector3::Up(), Vector3::Back(), Vector3::Right()};
    for (Vector3 c : candidates) {
        // Subtracting the part of c along forward leaves the perpendicular rest, provided forward
        // has unit length. A unit forward can't be parallel to both Up and Right, so a later
        // candidate takes over when the normal is parallel or zero.
        Vector3 up = c - forward * Vector3::Dot(c, forward);
        if (up.SqrMagnitude() > 1e-8f) return up.Normalized();
    }
    return Vector3::Up();
}

} // namespace

// No MarkDirty is needed here, since a new path starts out dirty.
SplinePath::SplinePath(std::vector<SplinePoint> newPoints, SplineType curveType)
    : points(std::move(newPoints)), type(curveType) {}

const SplinePoint& SplinePath::GetPoint(int index) const {
    Require(index >= 0 && index < PointCount(), "SplinePath::GetPoint index out of range");
    return points[static_cast<std::size_t>(index)];
}

void SplinePath::SetPoints(std::vector<SplinePoint> newPoints) {
    points = std::move(newPoints);
    MarkDirty();
}

void SplinePath::SetPoint(int index, const SplinePoint& point) {
    Require(index >= 0 && index < PointCount(), "SplinePath::SetPoint index out of range");
    points[static_cast<std::size_t>(index)] = point;
    MarkDirty();
}

void SplinePath::AddPoint(const SplinePoint& point) {
    points.push_back(point);
    MarkDirty();
}

void SplinePath::SetType(SplineType value) {
    type = value;
    MarkDirty();
}

void SplinePath::SetClosed(bool value) {
    closed = value;
    MarkDirty();
}

void SplinePath::SetSampleRate(int samplesPerSegment) {
    // Rebuild divides by the rate, and ParameterAtDistance needs at least two samples to
    // interpolate between.
    Require(samplesPerSegment >= 1, "SplinePath::SetSampleRate needs at least one sample per segment");
    sampleRate = samplesPerSegment;
    MarkDirty();
}

int SplinePath::SegmentCount() const {
    const int n = PointCount();
    // A single point makes no segment even when closed. Four points give 3 segments open and 4
    // closed, the extra one running from the last point back to the first.
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

void SplinePath::Rebuild() const {
    Table& t = table;
    t.positions.clear();
    t.distances.clear();
    t.parameters.clear();
    t.length = 0.0;
    dirty = false;
    const int segments = SegmentCount();
    if (points.empty()) return;
    // One lone point still gets a table row, with length 0; callers test the length or the segment
    // count before dividing or interpolating.
    if (segments == 0) {
        t.positions.push_back(points.front().position);
        t.distances.push_back(0.0);
        t.parameters.push_back(0.0);
        return;
    }
    // The extra sample closes the last segment. With 4 open points and a rate of 10 there are 31
    // samples, and sample 20 sits at u = 2.0, exactly on point 2. GetPointPercent relies on this
    // layout to find points by index.
    const std::size_t count = static_cast<std::size_t>(segments) * static_cast<std::size_t>(sampleRate) + 1;
    t.positions.reserve(count);
    t.distances.reserve(count);
    t.parameters.reserve(count);
    double travelled = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // Dividing afresh for each sample, rather than adding a step, keeps rounding errors from
        // building up and puts segment starts on whole numbers.
        const double u = static_cast<double>(i) / sampleRate;
        Vector3 position, derivative;
        CurveAt(u, position, derivative);
        if (i > 0) travelled += Vector3::Distance(t.positions.back(), position);
        t.positions.push_back(position);
        t.distances.push_back(travelled);
        t.parameters.push_back(u);
    }
    t.length = travelled;
}

const SplinePath::Table& SplinePath::Built() const {
    // The table is a mutable cache, so even a const query may write to it. The returned reference
    // shows new contents after the next rebuild.
    if (dirty) Rebuild();
    return table;
}

Vector3 SplinePath::ControlPosition(int index) const {
    const int n = PointCount();
    // The double modulo keeps negative indices in range: with 4 points, -1 gives (-1 + 4) % 4 = 3
    // and 5 gives 1.
    if (closed) return points[static_cast<std::size_t>(((index % n) + n) % n)].position;
    // Reflects the second point through the first: points at 0 and 3 give -3. This needs two
    // points, which CurveAt ensures by returning early when there is no segment.
    if (index < 0) return points[0].position * 2.0f - points[1].position;
    if (index >= n)
        return points[static_cast<std::size_t>(n - 1)].position * 2.0f -
               points[static_cast<std::size_t>(n - 2)].position;
    return points[static_cast<std::size_t>(index)].position;
}

void SplinePath::CurveAt(double parameter, Vector3& position, Vector3& derivative) const {
    const int segments = SegmentCount();
    if (segments == 0) {
        position = points.empty() ? Vector3::Zero() : points.front().position;
        derivative = Vector3::Zero();
        return;
    }
    // The upper clamp makes the very end belong to the last segment: with 3 segments, parameter
    // 3.0 becomes segment 2 with t = 1 rather than a segment that doesn't exist.
    const int segment = std::clamp(static_cast<int>(std::floor(parameter)), 0, segments - 1);
    const float t = static_cast<float>(std::clamp(parameter - segment, 0.0, 1.0));
    const int n = PointCount();
    // Wraps to point 0 on the closing segment of a closed spline.
    const int next = (segment + 1) % n;
    switch (type) {
    case SplineType::Linear: {
        const Vector3 a = points[static_cast<std::size_t>(segment)].position;
        const Vector3 b = points[static_cast<std::size_t>(next)].position;
        position = Vector3::LerpUnclamped(a, b, t);
        derivative = b - a;
        return;
    }
    case SplineType::Bezier: {
        const SplinePoint& a = points[static_cast<std::size_t>(segment)];
        const SplinePoint& b = points[static_cast<std::size_t>(next)];
        // The tangents are used as positions in the same space as the points, not as offsets from
        // them.
        const Vector3 p0 = a.position, p1 = a.tangentOut, p2 = b.tangentIn, p3 = b.position;
        const float s = 1.0f - t;
        position = p0 * (s * s * s) + p1 * (3.0f * s * s * t) + p2 * (3.0f * s * t * t) + p3 * (t * t * t);
        derivative = (p1 - p0) * (3.0f * s * s) + (p2 - p1) * (6.0f * s * t) + (p3 - p2) * (3.0f * t * t);
        return;
    }
    case SplineType::CatmullRom: {
        const Vector3 p0 = ControlPosition(segment - 1), p1 = ControlPosition(segment);
        const Vector3 p2 = ControlPosition(segment + 1), p3 = ControlPosition(segment + 2);
        // c1 to c3 are the polynomial's coefficients times two, hence the final 0.5. The curve is
        // at p1 for t = 0 and at p2 for t = 1.
        const Vector3 c1 = p2 - p0;
        const Vector3 c2 = p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3;
        const Vector3 c3 = p1 * 3.0f - p0 - p2 * 3.0f + p3;
        position = (p1 * 2.0f + c1 * t + c2 * (t * t) + c3 * (t * t * t)) * 0.5f;
        derivative = (c1 + c2 * (2.0f * t) + c3 * (3.0f * t * t)) * 0.5f;
        return;
    }
    case SplineType::BSpline: {
        const Vector3 p0 = ControlPosition(segment - 1), p1 = ControlPosition(segment);
        const Vector3 p2 = ControlPosition(segment + 1), p3 = ControlPosition(segment + 2);
        const float s = 1.0f - t;
        const float t2 = t * t, t3 = t2 * t;
        // At t = 0 the weights are 1/6, 4/6 and 1/6, so the curve generally passes near p1, not
        // through it. An open end is the exception: with the mirrored p0 = 2 p1 - p2, the sum is
        // (2 p1 - p2 + 4 p1 + p2) / 6 = p1.
        position = (p0 * (s * s * s) + p1 * (3.0f * t3 - 6.0f * t2 + 4.0f) +
                    p2 * (-3.0f * t3 + 3.0f * t2 + 3.0f * t + 1.0f) + p3 * t3) /
                   6.0f;
        derivative = (p0 * (-3.0f * s * s) + p1 * (9.0f * t2 - 12.0f * t) +
                      p2 * (-9.0f * t2 + 6.0f * t + 3.0f) + p3 * (3.0f * t2)) /
                     6.0f;
        return;
    }
    }
}

double SplinePath::ParameterAtDistance(double distance) const {
    const Table& t = Built();
    const int segments = SegmentCount();
    if (segments == 0) return 0.0;
    if (t.length <= 0.0) return 0.0;
    distance = distance > 0.0 ? std::min(distance, t.length) : 0.0;
    // The last sample whose distance is at most the one asked for.
    auto it = std::upper_bound(t.distances.begin(), t.distances.end(), distance);
    std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - t.distances.begin() - 1, 0));
    // At the full length upper_bound returns the end, so i would be the last sample; stepping back
    // one keeps i + 1 valid and f comes out as 1.
    i = std::min(i, t.distances.size() - 2);
    const double span = t.distances[i + 1] - t.distances[i];
    // Coincident samples have a span of 0 and would otherwise divide by zero.
    const double f = span > 0.0 ? (distance - t.distances[i]) / span : 0.0;
    return t.parameters[i] + (t.parameters[i + 1] - t.parameters[i]) * std::clamp(f, 0.0, 1.0);
}

double SplinePath::ParameterAtPercent(double percent) const {
    const Table& t = Built();
    percent = Clamp01(percent);
    if (t.length > 0.0) return ParameterAtDistance(percent * t.length);
    // Without length there is nothing to measure, so percent spreads over the segments: 0.5 of 4
    // segments is parameter 2.0. GetPointPercent uses the matching rule.
    return percent * SegmentCount();
}

SplineSample SplinePath::SampleAt(double parameter, double percent) const {
    SplineSample sample;
    sample.percent = percent;
    if (points.empty()) return sample;
    Vector3 derivative;
    CurveAt(parameter, sample.position, derivative);

    const int segments = SegmentCount();
    // Same split as in CurveAt, so the blended attributes come from the two points that bound the
    // position. They blend linearly in t whatever the curve type.
    const int segment =
        segments > 0 ? std::clamp(static_cast<int>(std::floor(parameter)), 0, segments - 1) : 0;
    const float t = segments > 0 ? static_cast<float>(std::clamp(parameter - segment, 0.0, 1.0)) : 0.0f;
    const SplinePoint& a = points[static_cast<std::size_t>(segment)];
    const SplinePoint& b =
        points[static_cast<std::size_t>(segments > 0 ? (segment + 1) % PointCount() : segment)];

    Vector3 forward = derivative;
    if (forward.Magnitude() < MinDirectionLength && segments > 0) {
        // A stationary point of the curve (coincident handles or points): look along the
        // neighbouring stretch of the curve instead.
        const double step = 1.0 / (sampleRate * 4.0);
        Vector3 before, after, unused;
        CurveAt(std::max(parameter - step, 0.0), before, unused);
        CurveAt(std::min(parameter + step, static_cast<double>(segments)), after, unused);
        forward = after - before;
        if (forward.Magnitude() < MinDirectionLength) forward = b.position - a.position;
    }
    sample.forward = forward.Magnitude() < MinDirectionLength ? Vector3::Forward() : forward.Normalized();
    // The blended normal need not be perpendicular to the curve, so UpFor corrects it. Tilt is
    // only reported in the sample and does not turn up.
    sample.up = UpFor(Vector3::LerpUnclamped(a.normal, b.normal, t), sample.forward);
    sample.size = Mathf::LerpUnclamped(a.size, b.size, t);
    sample.tilt = Mathf::LerpUnclamped(a.tilt, b.tilt, t);
    sample.color = Color::LerpUnclamped(a.color, b.color, t);
    return sample;
}

SplineSample SplinePath::Evaluate(double percent) const {
    percent = Clamp01(percent);
    return SampleAt(ParameterAtPercent(percent), percent);
}

Vector3 SplinePath::EvaluatePosition(double percent) const {
    if (points.empty()) return Vector3::Zero();
    Vector3 position, derivative;
    CurveAt(ParameterAtPercent(percent), position, derivative);
    return position;
}

SplineSample SplinePath::EvaluateAtDistance(double distance) const {
    return Evaluate(DistanceToPercent(distance));
}

double SplinePath::Travel(double fromPercent, double distance, SplineDirection direction) const {
    const double length = Built().length;
    fromPercent = Clamp01(fromPercent);
    if (length <= 0.0) return fromPercent;
    // Clamping stops at the ends even on a closed spline; wrapping is left to the caller. From
    // 0.25, a signed distance of 5 on a length of 20 reaches 0.5.
    return Clamp01(fromPercent + DirectionSign(direction) * distance / length);
}

double SplinePath::CalculateLength(double fromPercent, double toPercent) const {
    // Measures the stretch between the percents without crossing the seam of a closed spline: 0.9
    // to 0.1 is 0.8 of the length.
    return std::fabs(Clamp01(toPercent) - Clamp01(fromPercent)) * Built().length;
}

double SplinePath::DistanceToPercent(double distance) const {
    const double length = Built().length;
    return length > 0.0 ? Clamp01(distance / length) : 0.0;
}

double SplinePath::PercentToDistance(double percent) const {
    return Clamp01(percent) * Built().length;
}

SplineSample SplinePath::Project(Vector3 point, double fromPercent, double toPercent) const {
    const Table& t = Built();
    if (fromPercent > toPercent) std::swap(fromPercent, toPercent);
    fromPercent = Clamp01(fromPercent);
    toPercent = Clamp01(toPercent);
    if (t.length <= 0.0 || t.positions.size() < 2) return Evaluate(fromPercent);

    // Nearest point of the sampled polyline within the range.
    const double lo = fromPercent * t.length, hi = toPercent * t.length;
    double bestDistance = lo;
    float bestSqr = Mathf::Infinity;
    for (std::size_t i = 0; i + 1 < t.positions.size(); ++i) {
        // Skips pieces wholly outside the range; one that straddles a limit stays in, and its
        // distance is clamped to the range below.
        if (t.distances[i + 1] < lo || t.distances[i] > hi) continue;
        const Vector3 a = t.positions[i], ab = t.positions[i + 1] - a;
        const float sqrLength = ab.SqrMagnitude();
        float f = sqrLength > 0.0f ? Vector3::Dot(point - a, ab) / sqrLength : 0.0f;
        f = Mathf::Clamp01(f);
        const double along = std::clamp(t.distances[i] + (t.distances[i + 1] - t.distances[i]) * f, lo, hi);
        const float sqr = (a + ab * f - point).SqrMagnitude();
        if (sqr < bestSqr) {
            bestSqr = sqr;
            bestDistance = along;
        }
    }
    // Refine on the curve itself within one sample spacing either side.
    const double spacing = t.length / static_cast<double>(t.positions.size() - 1);
    double a = std::max(lo, bestDistance - spacing), b = std::min(hi, bestDistance + spacing);
    auto sqrAt = [&](double d) { return (EvaluatePosition(d / t.length) - point).SqrMagnitude(); };
    // Each pass drops a third of the window, so 24 passes leave about 0.00006 of it. This closes
    // in on the minimum when the window holds just one.
    for (int iteration = 0; iteration < 24; ++iteration) {
        const double m1 = a + (b - a) / 3.0, m2 = b - (b - a) / 3.0;
        if (sqrAt(m1) < sqrAt(m2))
            b = m2;
        else
            a = m1;
    }
    double refined = (a + b) * 0.5;
    // Keeps the polyline's answer if the search settled on a worse spot.
    if (sqrAt(refined) > sqrAt(bestDistance)) refined = bestDistance;
    return Evaluate(refined / t.length);
}

double SplinePath::GetPointPercent(int index) const {
    Require(index >= 0 && index < PointCount(), "SplinePath::GetPointPercent index out of range");
    const Table& t = Built();
    const int segments = SegmentCount();
    if (segments == 0) return 0.0;
    const int segment = std::min(index, segments);
    if (t.length <= 0.0) return static_cast<double>(segment) / segments;
    // With a rate of 10, point 2 is sample 20; if that lies at distance 6 of 20, the result is
    // 0.3. On a closed spline point 0 gives 0, never 1.
    return t.distances[static_cast<std::size_t>(segment) * static_cast<std::size_t>(sampleRate)] / t.length;
}

} // namespace engine
