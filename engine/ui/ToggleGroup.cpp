/*
 * Holds handles to member toggles and enforces the one-on rule together with Toggle::Set, which
 * calls NotifyToggleOn after a member turns on. Queries go through Toggles, which skips handles
 * whose toggle is gone.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    Handle<Toggle> handle(toggle);
    if (std::find(toggles.begin(), toggles.end(), handle) == toggles.end()) toggles.push_back(handle);
}

void ToggleGroup::UnregisterToggle(const Toggle& toggle) {
    Handle<Toggle> handle(toggle);
    // Dead handles are dropped along with the given toggle.
    std::erase_if(toggles, [&](const Handle<Toggle>& t) { return t == handle || !t; });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (const Handle<Toggle>& t : toggles)
        if (Toggle* toggle = t.Get()) out.push_back(toggle);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Toggles returns a separate list, so a listener that registers or unregisters a toggle does
    // not change the one being walked.
    for (Toggle* other : Toggles())
        if (other != &toggle && other->IsOn()) {
            // Switched off directly: going through SetIsOn would ask this group again.
            other->isOn = false;
            other->onValueChanged.Emit(false);
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->IsOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->IsOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool previous = allowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle back on when it found none left on.
    allowSwitchOff = true;
    for (Toggle* t : Toggles())
        t->SetIsOn(false);
    allowSwitchOff = previous;
}

// "First" means first in registration order.
void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    std::vector<Toggle*> all = Toggles();
    if (!all.empty()) all.front()->SetIsOn(true);
}

} // namespace engine
