#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
}

// FIXME(stand-in): the armory's DiamondCollectAnimation (the skills' end-screen widget) comes with
// the skills; this one plays the same flight so the end screen has it until then. Two diamond
// pictures pop in at (-200, 100), drift apart for 1 s, then fly to the target and shrink away.
class DiamondCollectAnimationStandIn : public engine::Component {
public:
    engine::Handle<engine::RectTransform> diamond1;
    engine::Handle<engine::RectTransform> diamond2;

    void DoDiamondsAnimation(engine::RectTransform& target);
    // Stops both diamonds' tweens and hides them.
    void HideDiamonds();
};
