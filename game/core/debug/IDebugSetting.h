#pragma once

namespace engine {
class SceneObject;
}

class SettingsItemScript;

// A UI row that shows one declared setting.
class IDebugSetting {
public:
    virtual ~IDebugSetting() = default;

    virtual void Init(SettingsItemScript& item) = 0;
    virtual engine::SceneObject& InstanceObject() const = 0;
};
