/*
 * Keeps a switch's on/off state in step with an optional group. Set is the path for clicks and for
 * both public setters, while enabling, disabling and SetGroup manage membership.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::Group() const {
    return group.Get();
}

Graphic* Toggle::CheckGraphic() const {
    return checkGraphic.Get();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    checkGraphic = Handle<Graphic>(graphic);
}

// Leaves the old group before the handle is replaced; a disabled toggle joins the new one later,
// in OnEnable.
void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group.Get()) old->UnregisterToggle(*this);
    group = Handle<ToggleGroup>(newGroup);
    if (IsActiveAndEnabled()) JoinGroup();
}

void Toggle::JoinGroup() {
    ToggleGroup* g = group.Get();
    if (!g) return;
    g->RegisterToggle(*this);
    if (isOn && g->IsActiveAndEnabled()) g->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, Notify notify) {
    const bool before = isOn;
    // Stored before the group is asked, so AnyTogglesOn sees the new value. Switching off the only
    // toggle that is on is thus undone, and before equals isOn, so no notice is raised.
    isOn = value;
    ToggleGroup* g = group.Get();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        if (isOn || (!g->AnyTogglesOn() && !g->AllowSwitchOff())) {
            isOn = true;
            g->NotifyToggleOn(*this);
        }
    }
    if (notify == Notify::Yes && isOn != before) onValueChanged.Emit(isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !IsOperable()) return;
    SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    JoinGroup();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group.Get()) g->UnregisterToggle(*this);
}

} // namespace engine
