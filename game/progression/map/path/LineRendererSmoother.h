#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PathLineRenderer;

// Authoring data of a line smoothing tool; nothing reads it at run time.
class LineRendererSmoother : public engine::Component {
public:
    engine::Handle<PathLineRenderer> Line;
    std::vector<engine::Vector3> InitialState{engine::Vector3::Zero()};
    float SmoothingLength = 2.0f;
    int SmoothingSections = 10;
};
