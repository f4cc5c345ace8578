#pragma once

#include "engine/scene/Component.h"

// Marks the settings panel's group of sound switches; it shows itself when it starts.
class SoundSettingBtnContainer : public engine::Component {
protected:
    void Start() override;
};
