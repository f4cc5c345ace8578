/*
 * Runs the debug tools of a scene: it lists the settings, builds their rows, shows the frame rate
 * and plays a test effect. InitDebug searches for settings if none were looked for yet, picks a
 * template by type and hands the new row to the setting. Settings and scene objects are held by
 * handle, since they can be destroyed while the manager lives on.
 */
#include "game/core/debug/DebugManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Text.h"
#include "game/core/debug/IDebugSetting.h"
#include "game/core/debug/SettingsItemScript.h"

void DebugManager::Awake() {
    // The latest manager to awake becomes the instance.
    instance = engine::Handle<DebugManager>(this);
}

void DebugManager::Start() {
    StartMeasuringFPS();
}

// Settings

void DebugManager::FindAllSettingsItems() {
    // Merges into the list instead of replacing it: dead handles go, known settings keep their
    // place and new ones are appended once. Inactive settings are not found.
    const std::vector<SettingsItemScript*> found =
        engine::SceneManager::Current().FindObjectsOfType<SettingsItemScript>(engine::IncludeInactive::No);
    if (!settingsItemScripts) settingsItemScripts.emplace();
    auto& list = *settingsItemScripts;
    std::erase_if(list, [](const engine::Handle<SettingsItemScript>& item) { return !item; });
    for (SettingsItemScript* item : found) {
        engine::Handle<SettingsItemScript> handle(item);
        if (std::find(list.begin(), list.end(), handle) == list.end()) list.push_back(handle);
    }
}

void DebugManager::InitDebug() {
    // The search runs just when the list was never created; an existing list, even an empty one,
    // is used as it is. Settings that appear later need FindAllSettingsItems first.
    if (!settingsItemScripts) FindAllSettingsItems();
    for (SettingsItemScript* item : SettingsItems()) {
        IDebugSetting* row = item->debugSettingsItemType == DebugSettingsItemTypes::Button
                                 ? GetDebugSettingsItemButton()
                                 : GetDebugSettingsItem();
        item->Initialize(row);
    }
}

IDebugSetting* DebugManager::GetDebugSettingsItem() {
    return MakeRow(debugSettingsItemUIReference);
}

IDebugSetting* DebugManager::GetDebugSettingsItemButton() {
    return MakeRow(debugSettingItemUIButtonReference);
}

IDebugSetting* DebugManager::MakeRow(const std::string& templateName) const {
    // No template name means no row, and the caller passes that null on to Initialize. The copy's
    // own components are searched, not its children's, and the first IDebugSetting wins.
    if (templateName.empty()) return nullptr;
    engine::SceneObject& copy =
        engine::SceneManager::Current().Instantiate(templateName, rowsContainer.Get());
    for (const auto& component : copy.Components()) {
        if (auto* row = dynamic_cast<IDebugSetting*>(component.get())) return row;
    }
    engine::Log::Error(engine::Str("Debug row template \"", templateName, "\" has no row component"));
    // A copy without a row component would otherwise stay under rowsContainer.
    copy.Destroy();
    return nullptr;
}

std::vector<SettingsItemScript*> DebugManager::SettingsItems() const {
    std::vector<SettingsItemScript*> items;
    if (!settingsItemScripts) return items;
    for (const auto& handle : *settingsItemScripts) {
        if (SettingsItemScript* item = handle.Get()) items.push_back(item);
    }
    return items;
}

// Frame rate

void DebugManager::StartMeasuringFPS() {
    // Stops the earlier measurement so that two loops never write to the label.
    StopRoutine(fpsRoutine);
    fpsRoutine = StartRoutine(MeasureFPS());
}

engine::Routine DebugManager::MeasureFPS() {
    float time = 0.0f;
    int frames = 0;
    for (;;) {
        co_await engine::NextFrame();
        // The frame that updates the label is itself left out of both sums. With frames of 0.125
        // s, four bring time to 0.5, and the fifth shows 4 / 0.5 = 8. Time is at least
        // FpsRefreshTime there, so the division never meets zero.
        if (time < FpsRefreshTime) {
            time += engine::Time::DeltaTime();
            ++frames;
        } else {
            if (engine::Text* label = frameCounter.Get()) {
                label->SetText(engine::Str("FPS: ", static_cast<int>(static_cast<float>(frames) / time)));
            }
            time = 0.0f;
            frames = 0;
        }
    }
}

// Effects

void DebugManager::EmitParticle() {
    if (particle.empty()) return;
    engine::SceneObject& copy =
        engine::SceneManager::Current().Instantiate(particle, particleContainer.Get());
    const engine::ParticleSystem* system = copy.GetComponentInChildren<engine::ParticleSystem>();
    // Without a particle system the wait is 0 seconds.
    const float duration = system != nullptr ? system->Duration() : 0.0f;
    StartRoutine(DestroyAfter(engine::Handle<engine::SceneObject>(&copy), duration));
}

engine::Routine DebugManager::DestroyAfter(engine::Handle<engine::SceneObject> object, float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The copy may already be gone when the wait ends.
    if (engine::SceneObject* target = object.Get()) target->Destroy();
}
