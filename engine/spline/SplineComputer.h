#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Node.h"
#include "engine/spline/SplinePath.h"
#include "engine/spline/SplineTrigger.h"

namespace engine {

// A spline path in the scene, with its trigger groups and junction nodes.
//
// Space: the points are stored in the local space of this object's transform, so moving,
// turning or scaling the object carries the whole path. Every evaluation, projection and
// length is in world space (positions through the full transform, directions and normals
// through its rotation). Point accessors take a Space: Space::Self (default) reads and writes
// local points, Space::World converts through the transform at the time of the call.
//
// The world curve is rebuilt on the first query after the points, the settings or the
// transform changed; Rebuild() does it at once.
class SplineComputer : public Component {
public:
    SplineComputer() = default;

    // Points
    int PointCount() const { return static_cast<int>(points.size()); }
    std::vector<SplinePoint> GetPoints(Space space = Space::Self) const;
    SplinePoint GetPoint(int index, Space space = Space::Self) const; // Require: index in range
    void SetPoints(std::vector<SplinePoint> newPoints, Space space = Space::Self);
    void SetPoint(int index, const SplinePoint& point, Space space = Space::Self); // Require: index in range
    void SetPointPosition(int index, Vector3 position, Space space = Space::Self); // Require: index in range

    // Shape
    SplineType Type() const { return type; }
    void SetType(SplineType value);
    bool IsClosed() const { return closed; }
    void SetClosed(bool value);
    int SampleRate() const { return sampleRate; }
    void SetSampleRate(int samplesPerSegment); // Require: at least 1
    void Rebuild();

    // Evaluation, in world space (see SplinePath for percent and clamping)
    SplineSample Evaluate(double percent) const;
    Vector3 EvaluatePosition(double percent) const;
    SplineSample EvaluateAtDistance(double distance) const;
    double Travel(double fromPercent, double distance,
                  SplineDirection direction = SplineDirection::Forward) const;
    double CalculateLength(double fromPercent = 0.0, double toPercent = 1.0) const;
    SplineSample Project(Vector3 worldPoint, double fromPercent = 0.0, double toPercent = 1.0) const;
    double GetPointPercent(int index) const; // Require: index in range
    // The world-space curve, for bulk use within one call.
    const SplinePath& WorldPath() const;

    // Trigger groups. Groups and their triggers keep their address until removed.
    SplineTriggerGroup& AddTriggerGroup(std::string name = {});
    int TriggerGroupCount() const { return static_cast<int>(triggerGroups.size()); }
    SplineTriggerGroup& GetTriggerGroup(int index); // Require: index in range
    const SplineTriggerGroup& GetTriggerGroup(int index) const;
    void RemoveTriggerGroup(int index); // Require: index in range
    // Changes each time a group is removed (followers stop delivering crossings of a step then).
    std::uint64_t TriggerLayoutVersion() const { return triggerLayoutVersion; }

    // Junctions (joined with Node::AddConnection)
    std::span<const NodeConnection> Nodes() const { return nodes; }
    // Live nodes on the points whose percent lies in [fromPercent, toPercent].
    std::vector<NodeConnection> GetNodes(double fromPercent = 0.0, double toPercent = 1.0) const;

protected:
    void OnDestroy() override;

private:
    friend class Node;
    void LinkNode(Node& node, int pointIndex);
    void UnlinkNode(const Node* node, int pointIndex); // pointIndex < 0: every point of that node
    void MarkDirty() { dirty = true; }
    Matrix4x4 CurrentMatrix() const;

    std::vector<SplinePoint> points; // local space
    SplineType type = SplineType::CatmullRom;
    bool closed = false;
    int sampleRate = SplinePath::DefaultSampleRate;
    std::vector<std::unique_ptr<SplineTriggerGroup>> triggerGroups;
    std::uint64_t triggerLayoutVersion = 0;
    std::vector<NodeConnection> nodes;

    mutable SplinePath world;      // cache: the points through the transform below
    mutable Matrix4x4 worldMatrix; // the transform the cache was built with
    mutable bool dirty = true;
    // The transform's ChangeStamp when the matrix was last compared: unchanged, the transform
    // has not moved, and the cache stands without building the matrix again.
    mutable std::uint32_t checkedStamp = 0;
    mutable bool stampChecked = false;
};

} // namespace engine
