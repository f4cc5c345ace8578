#pragma once

#include "engine/events/Signal.h"
#include "engine/haptics/HapticPreset.h"
#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

class UIToggleButton;

// Plays the haptics library's presets behind its own switch. The switch is not saved: when
// the manager first starts while a game flow is registered (IGameFlow) it is turned off and
// shown off, at every launch; without one it keeps its initial value.
class HapticManager : public MonoManager<HapticManager> {
public:
    engine::Handle<UIToggleButton> vibrationToggle;
    bool isHapticEnabled = true;

    // Presets; each plays only while isHapticEnabled is set.
    void DoLightHaptic();
    void DoShootHaptic();
    void DoRigidHaptic();
    void DoHaptic();
    void DoSuccessHaptic();
    void DoShootSoftHaptic();

    // Switch
    void HapticToggleClicked(UIToggleButton& toggle);

protected:
    void Start() override;

private:
    void PlayPreset(engine::HapticPreset preset);

    engine::Subscription vibrationToggleClick;
};
