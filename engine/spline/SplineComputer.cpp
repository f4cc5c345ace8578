/*
 * Stores a spline's points in local space and answers world-space queries from a cached curve.
 * Setters change the local data and mark the cache dirty; evaluation goes through WorldPath(),
 * which rebuilds the curve when the data or the transform's matrix has changed. It also owns the
 * trigger groups and keeps the spline's half of the links that Node makes and removes.
 */
#include "engine/spline/SplineComputer.h"

#include <algorithm>

#include "engine/core/Require.h"

namespace engine {

namespace {

// Compares exactly, without a tolerance, so even a tiny change of the transform leads to a
// rebuild.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (a.m[c][r] != b.m[c][r]) return false;
    return true;
}

// The tangents are handle positions rather than directions, so they take the full matrix like the
// point itself. The normal takes the rotation alone, which keeps translation and scale out of it.
// For world to local, callers pass the inverse of both.
SplinePoint Transformed(const SplinePoint& p, const Matrix4x4& matrix, const Quaternion& rotation) {
    SplinePoint out = p;
    out.position = matrix.MultiplyPoint3x4(p.position);
    out.tangentIn = matrix.MultiplyPoint3x4(p.tangentIn);
    out.tangentOut = matrix.MultiplyPoint3x4(p.tangentOut);
    out.normal = rotation * p.normal;
    return out;
}

} // namespace

Matrix4x4 SplineComputer::CurrentMatrix() const {
    return GetTransform().LocalToWorldMatrix();
}

// Tests the cheap stamp first and builds the matrix only when the stamp has moved. If the stamp
// goes from 5 to 6 but the matrix is equal, the curve stays, 6 is remembered and the next call
// returns at the first test. The result refers to the cache, so a query after a later change
// rewrites what it points to.
const SplinePath& SplineComputer::WorldPath() const {
    const std::uint32_t stamp = GetTransform().ChangeStamp();
    if (!dirty && stampChecked && stamp == checkedStamp) return world;
    checkedStamp = stamp;
    stampChecked = true;
    const Matrix4x4 matrix = CurrentMatrix();
    if (dirty || !SameMatrix(matrix, worldMatrix)) {
        const Quaternion rotation = GetTransform().Rotation();
        std::vector<SplinePoint> transformed;
        transformed.reserve(points.size());
        for (const SplinePoint& p : points)
            transformed.push_back(Transformed(p, matrix, rotation));
        world.SetPoints(std::move(transformed));
        world.SetType(type);
        world.SetClosed(closed);
        world.SetSampleRate(sampleRate);
        world.Rebuild();
        worldMatrix = matrix;
        dirty = false;
    }
    return world;
}

std::vector<SplinePoint> SplineComputer::GetPoints(Space space) const {
    if (space == Space::Self) return points;
    std::vector<SplinePoint> out;
    out.reserve(points.size());
    const Matrix4x4 matrix = CurrentMatrix();
    const Quaternion rotation = GetTransform().Rotation();
    for (const SplinePoint& p : points)
        out.push_back(Transformed(p, matrix, rotation));
    return out;
}

SplinePoint SplineComputer::GetPoint(int index, Space space) const {
    Require(index >= 0 && index < PointCount(), "SplineComputer::GetPoint index out of range");
    const SplinePoint& p = points[static_cast<std::size_t>(index)];
    if (space == Space::Self) return p;
    return Transformed(p, CurrentMatrix(), GetTransform().Rotation());
}

void SplineComputer::SetPoints(std::vector<SplinePoint> newPoints, Space space) {
    // World points are converted once, with the transform as it is now. With an unrotated,
    // unscaled object at x = 10, a point at x = 12 is stored as 2; after the object moves to 20 it
    // evaluates at 22.
    if (space == Space::World) {
        const Matrix4x4 inverse = CurrentMatrix().Inverse();
        const Quaternion rotation = Quaternion::Inverse(GetTransform().Rotation());
        for (SplinePoint& p : newPoints)
            p = Transformed(p, inverse, rotation);
    }
    points = std::move(newPoints);
    MarkDirty();
}

void SplineComputer::SetPoint(int index, const SplinePoint& point, Space space) {
    Require(index >= 0 && index < PointCount(), "SplineComputer::SetPoint index out of range");
    points[static_cast<std::size_t>(index)] =
        space == Space::Self
            ? point
            : Transformed(point, CurrentMatrix().Inverse(), Quaternion::Inverse(GetTransform().Rotation()));
    MarkDirty();
}

void SplineComputer::SetPointPosition(int index, Vector3 position, Space space) {
    Require(index >= 0 && index < PointCount(), "SplineComputer::SetPointPosition index out of range");
    SplinePoint& p = points[static_cast<std::size_t>(index)];
    const Vector3 local =
        space == Space::Self ? position : CurrentMatrix().Inverse().MultiplyPoint3x4(position);
    // The Bezier handles travel with their point.
    const Vector3 offset = local - p.position;
    // The offset had to be taken before this overwrites the old position. Moving a point from x =
    // 1 to x = 4 gives an offset of 3, so a handle at 2 ends at 5.
    p.position = local;
    p.tangentIn += offset;
    p.tangentOut += offset;
    MarkDirty();
}

void SplineComputer::SetType(SplineType value) {
    type = value;
    MarkDirty();
}

void SplineComputer::SetClosed(bool value) {
    closed = value;
    MarkDirty();
}

void SplineComputer::SetSampleRate(int samplesPerSegment) {
    Require(samplesPerSegment >= 1, "SplineComputer::SetSampleRate needs at least one sample per segment");
    sampleRate = samplesPerSegment;
    MarkDirty();
}

void SplineComputer::Rebuild() {
    // Without the mark, WorldPath() would return the existing curve when nothing had changed.
    MarkDirty();
    (void)WorldPath();
}

SplineSample SplineComputer::Evaluate(double percent) const {
    return WorldPath().Evaluate(percent);
}

Vector3 SplineComputer::EvaluatePosition(double percent) const {
    return WorldPath().EvaluatePosition(percent);
}

SplineSample SplineComputer::EvaluateAtDistance(double distance) const {
    return WorldPath().EvaluateAtDistance(distance);
}

double SplineComputer::Travel(double fromPercent, double distance, SplineDirection direction) const {
    return WorldPath().Travel(fromPercent, distance, direction);
}

double SplineComputer::CalculateLength(double fromPercent, double toPercent) const {
    return WorldPath().CalculateLength(fromPercent, toPercent);
}

SplineSample SplineComputer::Project(Vector3 worldPoint, double fromPercent, double toPercent) const {
    return WorldPath().Project(worldPoint, fromPercent, toPercent);
}

double SplineComputer::GetPointPercent(int index) const {
    Require(index >= 0 && index < PointCount(), "SplineComputer::GetPointPercent index out of range");
    return WorldPath().GetPointPercent(index);
}

SplineTriggerGroup& SplineComputer::AddTriggerGroup(std::string name) {
    // Each group is allocated separately, so growth of the vector moves only the pointers and
    // references handed out earlier stay valid.
    triggerGroups.push_back(std::make_unique<SplineTriggerGroup>(std::move(name)));
    return *triggerGroups.back();
}

SplineTriggerGroup& SplineComputer::GetTriggerGroup(int index) {
    Require(index >= 0 && index < TriggerGroupCount(), "SplineComputer::GetTriggerGroup index out of range");
    return *triggerGroups[static_cast<std::size_t>(index)];
}

const SplineTriggerGroup& SplineComputer::GetTriggerGroup(int index) const {
    Require(index >= 0 && index < TriggerGroupCount(), "SplineComputer::GetTriggerGroup index out of range");
    return *triggerGroups[static_cast<std::size_t>(index)];
}

void SplineComputer::RemoveTriggerGroup(int index) {
    Require(index >= 0 && index < TriggerGroupCount(),
            "SplineComputer::RemoveTriggerGroup index out of range");
    // Later groups move down one index: after removing group 1 of three, the former group 2
    // answers to 1.
    triggerGroups.erase(triggerGroups.begin() + index);
    ++triggerLayoutVersion;
}

std::vector<NodeConnection> SplineComputer::GetNodes(double fromPercent, double toPercent) const {
    // Reversed bounds are accepted, so 0.8 to 0.2 gives the same nodes as 0.2 to 0.8.
    if (fromPercent > toPercent) std::swap(fromPercent, toPercent);
    std::vector<NodeConnection> out;
    for (const NodeConnection& c : nodes) {
        // The index was checked when the node was joined, but SetPoints may have shortened the
        // list since. Such a link is skipped here because GetPointPercent would fail its Require.
        if (!c.node || c.pointIndex < 0 || c.pointIndex >= PointCount()) continue;
        const double percent = GetPointPercent(c.pointIndex);
        if (percent >= fromPercent && percent <= toPercent) out.push_back(c);
    }
    return out;
}

// Called from Node::AddConnection, which has already checked the index; a pair that is already
// listed is not added again.
void SplineComputer::LinkNode(Node& node, int pointIndex) {
    const Handle<Node> handle(node);
    for (const NodeConnection& c : nodes)
        if (c.node == handle && c.pointIndex == pointIndex) return;
    nodes.push_back({handle, pointIndex});
}

void SplineComputer::UnlinkNode(const Node* node, int pointIndex) {
    const Handle<Node> handle(node);
    std::erase_if(nodes, [&](const NodeConnection& c) {
        // Entries whose node is gone are swept out on the way, whichever node was asked for.
        return !c.node || (c.node == handle && (pointIndex < 0 || c.pointIndex == pointIndex));
    });
}

void SplineComputer::OnDestroy() {
    // DropSpline edits only the node's list, so nodes does not change during the loop. A node
    // joined at two points gets a second call that finds no connection to this spline.
    for (const NodeConnection& c : nodes)
        if (Node* node = c.node.Get()) node->DropSpline(this);
}

} // namespace engine
