/*
 * Edits and samples a chain of cubic segments kept in one flat point list, where index arithmetic
 * tells anchors from controls. Edits insert or remove whole groups of points so that anchors stay
 * on multiples of 3, and then, with automatic controls on, recompute the controls around the
 * changed anchor. Sampling reads the list segment by segment through GetPointsInSegment and
 * Bezier, and changes nothing.
 */
#include "game/progression/map/path/Spline.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "game/progression/map/path/Bezier.h"

using engine::Vector2;

namespace {

// A broken contract; the message is built only when it fails.
template <class Message> void Check(bool condition, Message message) {
    if (!condition) throw std::logic_error(message());
}

} // namespace

// The controls lie on opposite sides of the line between the anchors, so a new curve is S-shaped.
Spline::Spline(Vector2 centre)
    : points{centre + Vector2(-1.0f, 0.0f), centre + Vector2(-0.5f, 0.5f), centre + Vector2(0.5f, -0.5f),
             centre + Vector2(1.0f, 0.0f)} {}

bool Spline::IsWellFormed() const {
    const int n = NumPoints();
    // Accepts 4, 7, 10 points when open and 6, 9, 12 when closed, so a closed curve needs at least
    // two segments.
    return isClosed ? n >= 6 && n % 3 == 0 : n >= 4 && n % 3 == 1;
}

int Spline::LoopIndex(int i) const {
    const int n = NumPoints();
    engine::Require(n > 0, "Spline::LoopIndex: the curve has no point");
    // The second modulo lifts negative remainders: with 6 points, -1 becomes 5.
    return ((i % n) + n) % n;
}

Vector2& Spline::At(int i) {
    Check(InList(i),
          [&] { return engine::Str("Spline: point ", i, " is outside the ", NumPoints(), " points"); });
    return points[static_cast<std::size_t>(i)];
}

std::array<Vector2, 4> Spline::GetPointsInSegment(int i) const {
    Check(i >= 0 && i < NumSegments() && 3 * i + 2 < NumPoints(),
          [&] { return engine::Str("Spline: segment ", i, " is outside the ", NumSegments(), " segments"); });
    const auto at = [this](int k) { return points[static_cast<std::size_t>(k)]; };
    // Only the end anchor can wrap: on a closed curve of 6 points, segment 1 is made of points 3,
    // 4, 5 and 0.
    return {at(3 * i), at(3 * i + 1), at(3 * i + 2), at(LoopIndex(3 * i + 3))};
}

// Settings

void Spline::SetIsClosed(bool closed) {
    // Without this return, closing a closed curve would append two more controls and break the
    // point count.
    if (isClosed == closed) return;
    isClosed = closed;
    if (isClosed) {
        const int n = NumPoints();
        // Each added control mirrors the existing one across its anchor, the last anchor's first
        // and then the first anchor's, so the join is smooth.
        points.push_back(points[static_cast<std::size_t>(n - 1)] * 2.0f -
                         points[static_cast<std::size_t>(n - 2)]);
        points.push_back(points[0] * 2.0f - points[1]);
        if (autoSetControlPoints) {
            AutoSetAnchorControlPoints(0);
            // The old last anchor now sits three from the end: 4 points became 6, and it is still
            // point 3.
            AutoSetAnchorControlPoints(NumPoints() - 3);
        }
    } else {
        // Drops the two closing controls, which makes the last anchor the end of the list again.
        points.resize(points.size() - 2);
        if (autoSetControlPoints) AutoSetStartAndEndControls();
    }
}

void Spline::SetAutoSetControlPoints(bool autoSet) {
    if (autoSetControlPoints == autoSet) return;
    autoSetControlPoints = autoSet;
    if (autoSetControlPoints) AutoSetAllControlPoints();
}

// Editing

void Spline::AddSegment(Vector2 anchorPos) {
    const int n = NumPoints();
    // Mirrors the last control across the last anchor. From the default curve this gives (1.5,
    // 0.5), and a new anchor at (3, 0) gets its own control halfway, at (2.25, 0.25).
    const Vector2 control = At(n - 1) * 2.0f - At(n - 2);
    points.push_back(control);
    points.push_back((control + anchorPos) * 0.5f);
    points.push_back(anchorPos);
    if (autoSetControlPoints) AutoSetAllAffectedControlPoints(NumPoints() - 1);
}

void Spline::SplitSegment(Vector2 anchorPos, int segmentIndex) {
    Check(segmentIndex >= 0 && segmentIndex < NumSegments(), [&] {
        return engine::Str("Spline::SplitSegment: segment ", segmentIndex, " is outside the ", NumSegments(),
                           " segments");
    });
    // Inserting between the segment's two controls leaves each with its old anchor. Splitting
    // segment 0 puts the new points at 2, 3 and 4, with the anchor at 3; the zero controls are
    // placeholders that either branch below overwrites.
    const auto at = points.begin() + 3 * segmentIndex + 2;
    points.insert(at, {Vector2::Zero(), anchorPos, Vector2::Zero()});
    if (autoSetControlPoints)
        AutoSetAllAffectedControlPoints(3 * segmentIndex + 3);
    else
        AutoSetAnchorControlPoints(3 * segmentIndex + 3);
}

void Spline::DeleteSegment(int anchorIndex) {
    Check(InList(anchorIndex) && anchorIndex % 3 == 0,
          [&] { return engine::Str("Spline::DeleteSegment: ", anchorIndex, " is not an anchor"); });
    if (!(NumSegments() > 2 || (!isClosed && NumSegments() > 1))) return;
    const int n = NumPoints();
    // An inner anchor goes together with the control on each side of it.
    int first = anchorIndex - 1;
    if (anchorIndex == 0) {
        // Point 3 is about to become the first anchor, so its incoming control moves to the end of
        // the list, where a closed curve keeps it. This has to happen before the erase.
        if (isClosed) points[static_cast<std::size_t>(n - 1)] = points[2];
        first = 0;
    } else if (anchorIndex == n - 1 && !isClosed) {
        // The end of an open curve has no outgoing control, so both controls of its last segment
        // go with it.
        first = anchorIndex - 2;
    }
    points.erase(points.begin() + first, points.begin() + first + 3);
}

void Spline::MovePoint(int i, Vector2 pos) {
    const bool anchor = i % 3 == 0;
    Vector2& point = At(i);
    // Automatic controls follow from the anchors, so moving one by hand is ignored.
    if (!anchor && autoSetControlPoints) return;
    const Vector2 delta = pos - point;
    point = pos;
    if (autoSetControlPoints) {
        AutoSetAllAffectedControlPoints(i);
        return;
    }
    if (anchor) {
        // Both neighbouring controls shift by the same amount, which keeps the curve's direction
        // at the anchor.
        if (i + 1 < NumPoints() || isClosed) points[static_cast<std::size_t>(LoopIndex(i + 1))] += delta;
        if (i - 1 >= 0 || isClosed) points[static_cast<std::size_t>(LoopIndex(i - 1))] += delta;
        return;
    }
    const bool nextIsAnchor = (i + 1) % 3 == 0;
    // The twin is the control across the shared anchor: 4 for point 2, and 2 for point 4. The
    // outermost controls of an open curve have none.
    const int twin = nextIsAnchor ? i + 2 : i - 2;
    const int anchorIndex = nextIsAnchor ? i + 1 : i - 1;
    if (!InList(twin) && !isClosed) return;
    const Vector2 a = points[static_cast<std::size_t>(LoopIndex(anchorIndex))];
    Vector2& twinPoint = points[static_cast<std::size_t>(LoopIndex(twin))];
    const float distance = (a - twinPoint).Magnitude();
    const Vector2 dir = (a - pos).Normalized();
    // The twin turns to stay opposite the moved control but keeps its own distance from the
    // anchor.
    twinPoint = a + dir * distance;
}

// Automatic control points

void Spline::AutoSetAllAffectedControlPoints(int updatedAnchorIndex) {
    // The neighbouring anchors are redone as well, because their control directions and distances
    // depend on the position of this one.
    for (int i = updatedAnchorIndex - 3; i <= updatedAnchorIndex + 3; i += 3)
        if (InList(i) || isClosed) AutoSetAnchorControlPoints(LoopIndex(i));
    // Runs last, since the end controls are derived from inner controls that the loop has just
    // placed.
    AutoSetStartAndEndControls();
}

void Spline::AutoSetAllControlPoints() {
    for (int i = 0; i < NumPoints(); i += 3)
        AutoSetAnchorControlPoints(i);
    AutoSetStartAndEndControls();
}

void Spline::AutoSetStartAndEndControls() {
    if (isClosed || NumPoints() < 4) return;
    const int n = NumPoints();
    points[1] = (points[0] + points[2]) * 0.5f;
    points[static_cast<std::size_t>(n - 2)] =
        (points[static_cast<std::size_t>(n - 1)] + points[static_cast<std::size_t>(n - 3)]) * 0.5f;
}

// Places an anchor's controls on one line through it, each half as far away as the neighbouring
// anchor on its side. For anchors (-2, 0), (0, 0) and (4, 0), dir is (-1, 0) and the distances are
// 2 and -4, so the middle anchor's controls land at (-1, 0) and (2, 0). The negative sign sends
// the second control the other way.
void Spline::AutoSetAnchorControlPoints(int anchorIndex) {
    const Vector2 anchorPos = points[static_cast<std::size_t>(anchorIndex)];
    Vector2 dir = Vector2::Zero();
    float distances[2] = {0.0f, 0.0f};
    if (anchorIndex - 3 >= 0 || isClosed) {
        const Vector2 offset = points[static_cast<std::size_t>(LoopIndex(anchorIndex - 3))] - anchorPos;
        dir += offset.Normalized();
        distances[0] = offset.Magnitude();
    }
    if (anchorIndex + 3 < NumPoints() || isClosed) {
        const Vector2 offset = points[static_cast<std::size_t>(LoopIndex(anchorIndex + 3))] - anchorPos;
        dir -= offset.Normalized();
        distances[1] = -offset.Magnitude();
    }
    dir = dir.Normalized();
    for (int k = 0; k < 2; ++k) {
        const int controlIndex = anchorIndex + k * 2 - 1;
        if (InList(controlIndex) || isClosed)
            points[static_cast<std::size_t>(LoopIndex(controlIndex))] = anchorPos + dir * distances[k] * 0.5f;
    }
}

// Sampling

std::vector<Vector2> Spline::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
    std::vector<Vector2> evenlySpaced;
    if (points.empty()) return evenlySpaced;
    evenlySpaced.push_back(points[0]);
    // A spacing of 0 would append points for ever; a negative resolution would walk t backwards.
    if (!(spacing > 0.0f) || !std::isfinite(spacing) || !(resolution >= 0.0f) || !std::isfinite(resolution)) {
        engine::Log::Error(engine::Str("Spline: cannot sample the curve with spacing ", spacing,
                                       " and resolution ", resolution));
        return evenlySpaced;
    }
    // previous and travelled carry over from segment to segment, so the spacing does not restart
    // at an anchor.
    Vector2 previous = points[0];
    float travelled = 0.0f;
    for (int segment = 0; segment < NumSegments(); ++segment) {
        if (3 * segment + 2 >= NumPoints()) break;
        const std::array<Vector2, 4> p = GetPointsInSegment(segment);
        const float controlNetLength =
            Vector2::Distance(p[0], p[1]) + Vector2::Distance(p[1], p[2]) + Vector2::Distance(p[2], p[3]);
        // A rough length that sets the number of steps: the default curve gives about 3.41, hence
        // 35 steps at resolution 1.
        const float estimatedLength = Vector2::Distance(p[0], p[3]) + controlNetLength / 2.0f;
        // At least one step, also for a segment of length 0 or a resolution of 0; at most as many
        // as a float t can still tell apart, or t would stop growing.
        float divisions = std::ceil(estimatedLength * resolution * 10.0f);
        if (!(divisions >= 1.0f)) divisions = 1.0f;
        if (divisions > MaxDivisionsPerSegment) divisions = MaxDivisionsPerSegment;
        float t = 0.0f;
        while (t <= 1.0f) {
            // t grows before it is used, as the segment's start is already covered; a step past 1
            // is clamped to the segment's end.
            t += 1.0f / divisions;
            const Vector2 onCurve = Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], t);
            travelled += Vector2::Distance(previous, onCurve);
            // One step can cover several spacings. With spacing 1 and 2.5 travelled, points are
            // placed 1.5 and then 0.5 back from onCurve, and 0.5 carries over to the next step.
            while (travelled >= spacing) {
                const float overshoot = travelled - spacing;
                const Vector2 placed = onCurve + (previous - onCurve).Normalized() * overshoot;
                evenlySpaced.push_back(placed);
                travelled = overshoot;
                previous = placed;
            }
            previous = onCurve;
        }
    }
    // A remainder shorter than the spacing adds no point, so the curve's end is not necessarily
    // among the samples.
    return evenlySpaced;
}
