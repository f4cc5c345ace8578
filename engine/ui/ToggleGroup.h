#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; without AllowSwitchOff, also at least one once any is on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }

    // Membership (toggles register themselves through Toggle::SetGroup while enabled).
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(const Toggle& toggle);
    // Turns every other toggle of the group off, raising their value-changed notices.
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const; // the ones that are on
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff();
    // Without AllowSwitchOff and none on, turns the first toggle on.
    void EnsureValidState();

private:
    bool allowSwitchOff = false;
    std::vector<Handle<Toggle>> toggles;
};

} // namespace engine
