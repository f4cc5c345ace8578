#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch. A click flips it; in a group that does not allow switching off, the one
// toggle that is on stays on. OnValueChanged is raised only when the value really changes.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, Notify::Yes); }
    void SetIsOnWithoutNotify(bool value) { Set(value, Notify::No); }
    Signal<bool>& OnValueChanged() { return onValueChanged; }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);
    // The checkmark a renderer would show while on.
    Graphic* CheckGraphic() const;
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    enum class Notify { No, Yes };
    void Set(bool value, Notify notify);
    void JoinGroup();

    bool isOn = false;
    Handle<ToggleGroup> group;
    Handle<Graphic> checkGraphic;
    Signal<bool> onValueChanged;
};

} // namespace engine
