#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// Hit testing of the UI at a screen point, over every active root canvas of the loaded scenes.
//
// A graphic is hit when it is active and enabled, a raycast target, not under a canvas group that
// lets rays through, under no disabled canvas, and the point lies on its rectangle and inside
// its masks. Hits are ordered top-most first: overlay canvases above camera and world canvases,
// then by sorting order (of the nearest canvas that overrides sorting, or the root), then the
// nearer camera hit, then the later root canvas, then draw order (later siblings and children
// on top).
class UiRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};

} // namespace engine
