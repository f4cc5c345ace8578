#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "game/progression/map/path/Spline.h"

// Holds the authored curve of the mission map's path, with the display settings of the
// authoring tool that edits it.
class SplineCreator : public engine::Component {
public:
    Spline spline;
    engine::Color anchorCol{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color controlCol{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color segmentCol{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color selectedSegmentCol{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    float anchorDiameter = 0.1f;
    float controlDiameter = 0.075f;
    bool displayControlPoints = true;

    // Authored: the curve (the display settings are the authoring tool's own).
    static constexpr auto Fields() {
        return engine::JsonFields<SplineCreator>("SplineCreator",
                                                 engine::Field("spline", &SplineCreator::spline));
    }

    // A new curve centred on the object's position (x, y).
    void CreateSpline();
    // The authoring reset.
    void Reset() { CreateSpline(); }
};
