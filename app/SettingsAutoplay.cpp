/*
 * Plays through the settings panel as a state machine: open the panel, report its switches and
 * language, open the language list, choose the language and check that the game asks to quit. Step
 * handles at most one state per call; Next moves on and sets a pause, while Fail records the
 * reason and ends the round. Taps on the button and the list go through the input object, and
 * progress goes out through print.
 */
#include "app/SettingsAutoplay.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "game/core/audio/UIToggleButton.h"
#include "game/core/ui/settings/SettingsPanelController.h"
#include "game/home/settings/SettingsPanelScene.h"

namespace {

// Inactive objects are included so that the panel is found while it is still closed; ReadPanel
// then tests whether it has become active.
SettingsPanelController* Panel() {
    engine::SceneManager* scenes = engine::SceneManager::TryCurrent();
    return scenes != nullptr ? scenes->FindObjectOfType<SettingsPanelController>(engine::IncludeInactive::Yes)
                             : nullptr;
}

std::string SwitchState(const engine::Handle<UIToggleButton>& toggle) {
    const UIToggleButton* button = toggle.Get();
    const engine::RectTransform* knob = button != nullptr ? button->handle.Get() : nullptr;
    if (knob == nullptr) return "missing";
    // Halfway between the two resting positions, so a knob that is not exactly on either one is
    // still read as the nearer side.
    constexpr float Middle = (UIToggleButton::OnHandleX + UIToggleButton::OffHandleX) / 2.0f;
    return knob->AnchoredPosition().x > Middle ? "on" : "off";
}

} // namespace

SettingsAutoplay::SettingsAutoplay(engine::Input& playerInput, std::string chosen, Print printer)
    : input(playerInput), language(std::move(chosen)), print(std::move(printer)) {}

void SettingsAutoplay::Step() {
    // With wait at 3, three calls only count down and the fourth acts.
    if (wait > 0) {
        --wait;
        return;
    }
    // Looked up again on each acting call, so no pointer to the panel is kept from one call to the
    // next.
    SettingsPanelController* panel = Panel();
    if (panel == nullptr) {
        Fail("no settings panel in the home scene");
        return;
    }
    engine::Dropdown* list = panel->dropdown.Get();
    switch (state) {
    case State::OpenPanel: {
        engine::SceneManager& scenes = engine::SceneManager::Current();
        engine::SceneObject* open = scenes.FindObjectByName(SettingsPanelScene::OpenButtonName);
        const engine::Button* button = open != nullptr ? open->GetComponent<engine::Button>() : nullptr;
        print(engine::Str("autoplay: settings: tap ", SettingsPanelScene::OpenButtonName));
        if (button == nullptr || !input.ClickWidget(*button)) {
            Fail("the settings button did not take the tap");
            return;
        }
        Next(State::ReadPanel);
        return;
    }
    case State::ReadPanel:
        if (!panel->Owner().ActiveInHierarchy()) {
            Fail("the settings panel did not open");
            return;
        }
        print(engine::Str("autoplay: settings: the panel is open: music ", SwitchState(panel->musicToggle),
                          ", sound ", SwitchState(panel->sfxToggle), ", vibration ",
                          SwitchState(panel->hapticToggle), ", language ",
                          list != nullptr && !list->Options().empty()
                              ? list->Options()[static_cast<std::size_t>(list->Value())].text
                              : std::string("none")));
        Next(State::OpenList);
        return;
    case State::OpenList:
        // The conditions run left to right: the tap is sent only if there is a list, and
        // IsExpanded is read after the tap.
        if (list == nullptr || !input.ClickWidget(*list) || !list->IsExpanded()) {
            Fail("the language list did not open");
            return;
        }
        Next(State::ChooseLanguage);
        return;
    case State::ChooseLanguage: {
        int index = -1;
        // The text must match exactly, case included; of equal entries the last one wins.
        for (std::size_t i = 0; i < list->Options().size(); ++i)
            if (list->Options()[i].text == language) index = static_cast<int>(i);
        if (index < 0) {
            Fail("the language list offers no " + language);
            return;
        }
        print("autoplay: settings: choose " + language);
        if (!list->SelectItem(index)) {
            Fail("the language list did not take the choice");
            return;
        }
        // The quit request must be there by the time SelectItem returns, as it is checked in the
        // same call.
        if (!engine::Application::IsQuitRequested()) {
            Fail("the game did not quit after the language choice");
            return;
        }
        print("autoplay: settings: " + language + " is saved for the next start; the game quits");
        state = State::Done;
        return;
    }
    case State::Done:
        return;
    }
}

void SettingsAutoplay::Next(State next) {
    state = next;
    // Gives the game this many calls of Step to react before the next state looks at the result.
    wait = SettleFrames;
}

void SettingsAutoplay::Fail(const std::string& what) {
    failures.push_back(what);
    print("autoplay: settings: " + what);
    // Success ends in Done too; the entry in failures tells the two apart.
    state = State::Done;
}
