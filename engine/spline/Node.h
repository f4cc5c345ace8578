#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class SplineComputer;
class Node;

// One node as seen from a spline: the node and the point of that spline it sits on.
// Followers hand a list of these to their node-passed listeners.
struct NodeConnection {
    Handle<Node> node;
    int pointIndex = 0;
};

// A junction: joins points of several splines (one point of each, or several of one).
// It only records the links; it does not move the points. Followers that pass a joined point
// report the node, and a listener may move the follower to another connection's spline.
class Node : public Component {
public:
    struct Connection {
        Handle<SplineComputer> spline;
        int pointIndex = 0;
    };

    Node() = default;

    // In the order they were added. A connection whose spline is destroyed is dropped
    // when the spline goes.
    std::span<const Connection> GetConnections() const { return connections; }
    // Joins a point of a spline; joining the same point twice changes nothing.
    void AddConnection(SplineComputer& spline, int pointIndex); // Require: point index in range
    void RemoveConnection(SplineComputer& spline, int pointIndex);
    void ClearConnections();
    bool HasConnection(const SplineComputer& spline, int pointIndex) const;

protected:
    void OnDestroy() override;

private:
    friend class SplineComputer;
    void DropSpline(const SplineComputer* spline); // forgets every connection to it, and the dead ones

    std::vector<Connection> connections;
};

} // namespace engine
