#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

// Kept on the start scene; does nothing.
class ShaderLoader : public engine::Component {
public:
    engine::Handle<engine::SceneObject> terrainsLoader; // authored, not read
};
