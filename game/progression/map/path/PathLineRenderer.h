#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

// FIXME: the engine has no line renderer yet; this keeps the state one is given (the positions of
// the drawn line, its width and colour) so the map's path can be read back and a screen front end
// can draw it.
class PathLineRenderer : public engine::Component {
public:
    float width = 1.0f;
    engine::Color color = engine::Color::White();

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New positions start at the origin.
    void SetPositionCount(int count);
    void SetPosition(int index, engine::Vector3 position); // std::logic_error outside the count
    engine::Vector3 GetPosition(int index) const;          // std::logic_error outside the count
    const std::vector<engine::Vector3>& Positions() const { return positions; }

private:
    std::vector<engine::Vector3> positions;
};
