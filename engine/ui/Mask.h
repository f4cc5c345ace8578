#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below its object to its rectangle,
// by the shape of the graphic on the same object (headless: the rectangle).
class Mask : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic = value; }

private:
    bool showMaskGraphic = true;
};

} // namespace engine
