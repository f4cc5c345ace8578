#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Transform;
}
class GunController;

// The root of the legacy gun model: its turning containers and its gun.
class GunSystemBuilder : public engine::Component {
public:
    // Model references
    engine::Handle<engine::Transform> fixedContainer;
    engine::Handle<engine::Transform> yRotVisualContainer;
    engine::Handle<engine::Transform> xRotContainer;
    engine::Handle<engine::Transform> xRotTransform;
    engine::Handle<GunController> gunController;

    // The gun fires at the equipped helper card's rate: its interval becomes 1 / (the card's first
    // value). Without a helper card, or with a rate of 0 or less, the interval is kept.
    void LoadHelperSystem();
};
