#pragma once

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class RectTransform;
}

// The layer of UI particle effects over the strategy page; flying elements without a parent
// of their own are placed under its rectangle.
class StrategyUIParticleView : public MonoManager<StrategyUIParticleView> {
public:
    engine::Handle<engine::RectTransform> rectTransform;
};
