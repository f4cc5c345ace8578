#pragma once
// Tweens of render components, each targeted at (and bound to) the component it animates.

#include "engine/tween/Tween.h"

namespace engine {

class Camera;

namespace Tweens {

Tween FieldOfView(Camera& camera, float degrees, float duration);

} // namespace Tweens
} // namespace engine
