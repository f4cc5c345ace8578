#pragma once

#include "engine/scene/Component.h"

// Developer buttons that grant coins and gold bars; a negative amount takes them away. They act
// only in debug mode.
class DebugAddCurrency : public engine::Component {
public:
    void AddDebugCoins(int amount);
    void AddDebugGolds(int amount);
};
