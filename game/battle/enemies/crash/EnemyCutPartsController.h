#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Rigidbody;
}

// The pieces a falling body can be cut into (its cut-apart look).
class EnemyCutPartsController : public engine::Component {
public:
    std::vector<engine::Handle<engine::Rigidbody>> rigidbodies;
};
