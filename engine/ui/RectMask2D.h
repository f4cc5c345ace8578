#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below its object to its rectangle.
class RectMask2D : public Component {};

} // namespace engine
