#pragma once

#include "engine/scene/Component.h"

// Marks an object that shows only in debug mode: when it first starts it sets its object active
// exactly when debug mode is on.
class DebugObject : public engine::Component {
protected:
    void Start() override;
};
