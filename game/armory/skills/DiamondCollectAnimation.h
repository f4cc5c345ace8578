#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}

// The end screen's diamond flight: two diamond pictures pop in at (-200, 100), drift apart for
// 1 s, then fly to the target and shrink away.
class DiamondCollectAnimation : public engine::Component {
public:
    engine::Handle<engine::RectTransform> diamond1;
    engine::Handle<engine::RectTransform> diamond2;

    void DoDiamondsAnimation(engine::RectTransform& target);
    // Stops both diamonds' tweens and hides them.
    void HideDiamonds();
};
