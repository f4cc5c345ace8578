#pragma once

#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class PathLineRenderer;

// Draws the map's path as a line: when it starts it samples the scene's first curve (its
// SplineCreator) with its spacing and resolution and gives the line one position per sample.
class LineSplineController : public engine::Component {
public:
    engine::Handle<PathLineRenderer> lineRenderer;
    float spacing = 0.1f;
    float resolution = 1.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<LineSplineController>(
            "LineSplineController", engine::Field("spacing", &LineSplineController::spacing),
            engine::Field("resolution", &LineSplineController::resolution));
    }

    // Samples the curve again and redraws the line; without a curve in the scene the line is empty.
    void UpdateLine();

protected:
    void Start() override { UpdateLine(); }
};
