#include "engine/tween/RenderTweens.h"

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween FieldOfView(Camera& camera, float degrees, float duration) {
    Camera* c = &camera; // the tween is bound to the camera and never runs once it is destroyed
    return To<float>([c] { return c->FieldOfView(); }, [c](float v) { c->SetFieldOfView(v); }, degrees,
                     duration)
        .SetTarget(c);
}

} // namespace engine::Tweens
