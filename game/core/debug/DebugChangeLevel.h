#pragma once

#include "engine/scene/Component.h"

// Developer buttons that move the mission level one up or down and open home again; they act
// only in debug mode.
class DebugChangeLevel : public engine::Component {
public:
    void IncreaseLevel();
    void DecreaseLevel();
};
