#pragma once

#include <array>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class CanvasGroup;
class Dropdown;
} // namespace engine
class UIToggleButton;

// The settings panel: music, sound-effect and vibration switches (their managers own what they
// do), the language, the publisher SDK's privacy settings and hidden buttons that switch debug
// mode on. A language chosen here is saved under "current_language" and the game quits, so the
// next start comes up in it; switching debug mode also saves and quits. Each open and close
// forgets the hidden buttons clicked so far, so a wrong click spoils an attempt until then.
class SettingsPanelController : public engine::Component {
public:
    static constexpr float FadeSeconds = 0.2f;
    static constexpr std::size_t AccessSequenceLength = 3;

    // Authored
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<UIToggleButton> musicToggle;
    engine::Handle<UIToggleButton> sfxToggle;
    engine::Handle<UIToggleButton> hapticToggle;
    engine::Handle<engine::Dropdown> dropdown; // one option per language of the start scene's list

    // Language
    // One option per language, then the saved choice selected (without the change event) when
    // an option has its name; otherwise the selection stays.
    void SetLanguageForDropdown();
    // The language at `index` of the start scene's list (the drop-down's order): applied, saved
    // and the game quits. An index outside the list changes nothing; a save the store refuses
    // keeps the language for this run only and does not quit.
    void SetLanguage(int index);

    // Panel
    // Open fades in over FadeSeconds, close fades out and then deactivates the panel.
    void Toggle(bool state);
    void OpenPrivacySettings();

    // Debug mode
    // The hidden buttons' indices that switch debug mode on, in their order.
    static std::array<int, AccessSequenceLength> AccessSequence();
    void DebugBtnClicked(int index);
    // Only in debug mode: saves it off and quits.
    void DisableDebugModeClicked();
    const std::vector<int>& DebugButtonClickOrder() const { return debugButtonClickOrder; }

protected:
    void Awake() override;

private:
    std::vector<int> debugButtonClickOrder; // hidden buttons clicked since the last open or close
    engine::Subscription languageChosen;
};
