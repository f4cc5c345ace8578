#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Marks a canvas as one that takes pointer hits. Hit testing covers every active canvas, so
// this carries no behaviour; scenes add it where a canvas (or a nested canvas lifted above an
// overlay) is meant to take touches, and it documents that intent.
class GraphicRaycaster : public Component {};

} // namespace engine
