#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class CanvasScaler;
}

// Fits the main canvas to the screen's shape when created: a tablet (height / width below 1.8,
// or a height below 1000 pixels) matches the canvas to the screen's height, any other screen to
// its width. Records the shape in ScreenData.
class CanvasFit : public engine::Component {
public:
    static constexpr float TabletMaxAspect = 1.8f;
    static constexpr float TabletMaxHeight = 1000.0f;

    engine::Handle<engine::CanvasScaler> canvasScaler;

    static bool IsTablet(float width, float height);

protected:
    void Awake() override;
};
