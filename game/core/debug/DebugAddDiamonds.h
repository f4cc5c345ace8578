#pragma once

#include "engine/scene/Component.h"

// Developer button that grants diamonds; acts only in debug mode.
class DebugAddDiamonds : public engine::Component {
public:
    void AddDebugDiamonds(int amount);
};
