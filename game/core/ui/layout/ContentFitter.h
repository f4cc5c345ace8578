#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class LayoutGroup;
}

// Sets a layout group's side paddings for the screen's shape when it starts (after CanvasFit
// has decided the shape).
class ContentFitter : public engine::Component {
public:
    engine::Handle<engine::LayoutGroup> layoutGroup;
    float mobilePadding = 0.0f;
    float tabletPadding = 0.0f;

protected:
    void Start() override;
};
