#pragma once

#include "engine/scene/Component.h"

// A scene hook that sets the quality tier, for buttons bound in the scene.
class SetQualityLevel : public engine::Component {
public:
    void SetQualityLevelByIndex(int index);
};
