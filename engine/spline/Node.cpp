/*
 * Keeps the node's half of a two-sided link: adding or removing a connection here also updates the
 * spline's own node list. Splines are held by handle, so one that no longer exists is passed over.
 */
#include "engine/spline/Node.h"

#include <algorithm>

#include "engine/core/Require.h"
#include "engine/spline/SplineComputer.h"

namespace engine {

void Node::AddConnection(SplineComputer& spline, int pointIndex) {
    Require(pointIndex >= 0 && pointIndex < spline.PointCount(),
            "Node::AddConnection point index out of range");
    if (HasConnection(spline, pointIndex)) return;
    connections.push_back({Handle<SplineComputer>(spline), pointIndex});
    spline.LinkNode(*this, pointIndex);
}

void Node::RemoveConnection(SplineComputer& spline, int pointIndex) {
    const Handle<SplineComputer> handle(spline);
    std::erase_if(connections,
                  [&](const Connection& c) { return c.spline == handle && c.pointIndex == pointIndex; });
    spline.UnlinkNode(this, pointIndex);
}

void Node::ClearConnections() {
    // The -1 removes this node from the spline at all points, so with two connections to one
    // spline the second call finds nothing left.
    for (const Connection& c : connections)
        if (SplineComputer* spline = c.spline.Get()) spline->UnlinkNode(this, -1);
    connections.clear();
}

bool Node::HasConnection(const SplineComputer& spline, int pointIndex) const {
    const Handle<SplineComputer> handle(spline);
    return std::any_of(connections.begin(), connections.end(),
                       [&](const Connection& c) { return c.spline == handle && c.pointIndex == pointIndex; });
}

void Node::DropSpline(const SplineComputer* spline) {
    const Handle<SplineComputer> handle(spline);
    std::erase_if(connections, [&](const Connection& c) { return c.spline == handle || !c.spline; });
}

// UnlinkNode edits only the spline's list, so connections can be walked meanwhile.
void Node::OnDestroy() {
    for (const Connection& c : connections)
        if (SplineComputer* spline = c.spline.Get()) spline->UnlinkNode(this, -1);
}

} // namespace engine
