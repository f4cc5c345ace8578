#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "game/core/debug/IDebugSetting.h"

namespace engine {
class Button;
class Text;
} // namespace engine

// The row of a button setting: its button calls the setting's click callback.
class DebugSettingsItemUIButton : public engine::Component, public IDebugSetting {
public:
    void Init(SettingsItemScript& item) override;
    engine::SceneObject& InstanceObject() const override { return Owner(); }

    engine::Handle<engine::Button> settingItemButton;
    engine::Handle<engine::Text> btnText;
    engine::Handle<SettingsItemScript> connectedSettingsItemScript;

private:
    engine::Subscription click;
};
