/*
 * Runs the settings panel: language choice, fading in and out, privacy settings and debug mode.
 * Awake fills the dropdown from Preload's language list and then listens to it, so a choice
 * arrives in SetLanguage as an index into that same list. A language that was saved ends the
 * application; one that was not is used for the present run. Toggle both shows and hides the panel
 * and also empties the record of debug clicks.
 */
#include "game/core/ui/settings/SettingsPanelController.h"

#include <algorithm>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Quenkit.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/debug/DebugTools.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/startup/Preload.h"

// Filling comes before subscribing, so setting up the list cannot be taken for a choice by the
// player.
void SettingsPanelController::Awake() {
    SetLanguageForDropdown();
    if (engine::Dropdown* list = dropdown.Get())
        languageChosen = list->OnValueChanged().Subscribe([this](int index) { SetLanguage(index); });
}

// Language

void SettingsPanelController::SetLanguageForDropdown() {
    engine::Dropdown* list = dropdown.Get();
    const Preload* preload = Preload::Instance();
    if (list == nullptr || preload == nullptr) return;
    std::vector<engine::Dropdown::OptionData> options;
    // The order must stay that of Languages(), because SetLanguage uses the chosen position as an
    // index into it.
    for (const Preload::Language& language : preload->Languages())
        options.push_back({language.name, language.icon});
    list->SetOptions(std::move(options));
    const DataManager* data = DataManager::Instance();
    const std::string chosen = data != nullptr ? data->GetCurrentLanguage() : std::string();
    const auto& shown = list->Options();
    const auto match = std::find_if(shown.begin(), shown.end(),
                                    [&](const engine::Dropdown::OptionData& o) { return o.text == chosen; });
    // Without notifying, since a notification would run SetLanguage, which can quit the
    // application. If no name matches, the list's value is left as it is.
    if (match != shown.end()) list->SetValueWithoutNotify(static_cast<int>(match - shown.begin()));
}

void SettingsPanelController::SetLanguage(int index) {
    Preload* preload = Preload::Instance();
    if (preload == nullptr) {
        engine::Log::Error("SettingsPanelController.SetLanguage: no start scene holds the language list");
        return;
    }
    const std::vector<Preload::Language>& languages = preload->Languages();
    if (index < 0 || static_cast<std::size_t>(index) >= languages.size()) {
        engine::Log::Error(engine::Str("SettingsPanelController.SetLanguage: no language ", index, " of ",
                                       languages.size()));
        return;
    }
    const std::string name = languages[static_cast<std::size_t>(index)].name;
    DataManager* data = DataManager::Instance();
    // Without a data manager this is false, and the choice is treated like a failed save.
    const bool saved = data != nullptr && data->SaveCurrentLanguage(name);
    // Applied whether or not the save worked, so that the choice holds at least for this run.
    preload->SetUserLanguage(name);
    if (!saved) {
        engine::Log::Error(engine::Str("SettingsPanelController.SetLanguage: \"", name,
                                       "\" could not be saved; it lasts for this run only"));
        // Returns before Quit, because a restart would lose the unsaved choice.
        return;
    }
    engine::Application::Quit();
}

// Panel

void SettingsPanelController::Toggle(bool state) {
    debugButtonClickOrder.clear();
    engine::SceneObject& panel = Owner();
    engine::CanvasGroup* group = canvasGroup.Get();
    // Only a panel that was inactive starts from alpha 0. One caught while fading out is still
    // active, so it fades back in from its present alpha.
    if (state && !panel.ActiveSelf()) {
        if (group != nullptr) group->SetAlpha(0.0f);
        ScreenLog::Report("view SettingsPanelController shown");
        panel.SetActive(true);
    }
    const engine::Handle<engine::SceneObject> panelObject(&panel);
    // Runs at the end of the fade or, without a canvas group, at once. The panel may be gone by
    // then, hence the handle. When hiding, deactivation waits for this step so that the fade can
    // be seen.
    const auto settle = [panelObject, state] {
        engine::SceneObject* o = panelObject.Get();
        if (o == nullptr) return;
        if (!state && o->ActiveSelf()) ScreenLog::Report("view SettingsPanelController hidden");
        o->SetActive(state);
    };
    if (group == nullptr) {
        settle();
        return;
    }
    // The old fade must not complete: the end step of a fade-out would deactivate the panel that
    // is now being shown.
    engine::Tweens::KillTweensOf(group, engine::Complete::No);
    engine::Tweens::Fade(*group, state ? 1.0f : 0.0f, FadeSeconds).SetLink(panel).OnComplete(settle);
}

void SettingsPanelController::OpenPrivacySettings() {
    GameServices::Sdk().ShowGDPRSettings({});
}

// Debug mode

std::array<int, SettingsPanelController::AccessSequenceLength> SettingsPanelController::AccessSequence() {
    return {2, 0, 1};
}

// Clicks add up until Toggle empties the list, so the sequence has to be the first thing clicked
// after the panel is toggled; a wrong click cannot be made good by going on.
void SettingsPanelController::DebugBtnClicked(int index) {
    debugButtonClickOrder.push_back(index);
    const auto sequence = AccessSequence();
    // Given both ends, std::equal also compares the lengths: a list with one click does not match
    // yet, and one that has grown past the sequence no longer does.
    if (!std::equal(debugButtonClickOrder.begin(), debugButtonClickOrder.end(), sequence.begin(),
                    sequence.end()))
        return;
    if (DataManager* data = DataManager::Instance()) data->ToggleDebugMode(true);
}

void SettingsPanelController::DisableDebugModeClicked() {
    // Asked before anything is changed; when the answer is no, debug mode stays as it is.
    if (!DebugTools::AllowsSavedStateChange("SettingsPanelController.DisableDebugModeClicked")) return;
    if (DataManager* data = DataManager::Instance()) data->ToggleDebugMode(false);
}
