/*
 * Gates haptic presets behind one runtime flag and keeps a toggle widget in step with it. The
 * public Do methods go through PlayPreset, which drops the request while the flag is off. A click
 * on the toggle comes back through its signal, flips the flag here and is then drawn by the
 * widget.
 */
#include "game/core/audio/HapticManager.h"

#include "engine/haptics/Haptics.h"
#include "game/core/audio/UIToggleButton.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"

void HapticManager::Start() {
    // Returning here also skips the subscription, so without a game flow the toggle's clicks are
    // not connected to this manager.
    if (!GameServices::Has<IGameFlow>()) return;
    UIToggleButton* toggle = vibrationToggle.Get();
    if (toggle != nullptr)
        vibrationToggleClick =
            toggle->OnButtonToggled.Subscribe([this](UIToggleButton& t) { HapticToggleClicked(t); });
    // Off at every launch; the player's choice lasts until the game is closed.
    isHapticEnabled = false;
    if (toggle != nullptr) toggle->SetValue(false, false);
}

void HapticManager::PlayPreset(engine::HapticPreset preset) {
    if (isHapticEnabled) engine::Haptics::Play(preset);
}

void HapticManager::DoLightHaptic() {
    PlayPreset(engine::HapticPreset::LightImpact);
}
void HapticManager::DoShootHaptic() {
    PlayPreset(engine::HapticPreset::LightImpact);
}
void HapticManager::DoRigidHaptic() {
    PlayPreset(engine::HapticPreset::RigidImpact);
}
void HapticManager::DoHaptic() {
    PlayPreset(engine::HapticPreset::RigidImpact);
}
void HapticManager::DoSuccessHaptic() {
    PlayPreset(engine::HapticPreset::Success);
}
void HapticManager::DoShootSoftHaptic() {
    PlayPreset(engine::HapticPreset::SoftImpact);
}

void HapticManager::HapticToggleClicked(UIToggleButton& toggle) {
    isHapticEnabled = !isHapticEnabled;
    // SetValue only redraws and does not raise OnButtonToggled, so calling it from the handler
    // cannot loop.
    toggle.SetValue(isHapticEnabled, false);
}
