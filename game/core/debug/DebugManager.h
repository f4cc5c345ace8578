#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

class IDebugSetting;
class SettingsItemScript;

// Collects the declared settings of the loaded scenes and gives each a row built from a row
// template under rowsContainer. Without a template a setting still loads its stored value (and
// shows on the SDK's debug page) but gets no row.
class DebugManager : public engine::Component {
public:
    static DebugManager* Instance() { return instance.Get(); }

    // Settings
    void FindAllSettingsItems();
    void InitDebug();
    IDebugSetting* GetDebugSettingsItem();
    IDebugSetting* GetDebugSettingsItemButton();
    // The live settings, in list order (destroyed ones skipped).
    std::vector<SettingsItemScript*> SettingsItems() const;

    // Frame rate
    void StartMeasuringFPS();

    // Effects: a copy of the particle template under particleContainer, destroyed once its
    // system's duration has passed.
    void EmitParticle();

    engine::Handle<engine::Text> frameCounter;
    std::string debugSettingsItemUIReference;          // template name of the value row
    std::string debugSettingItemUIButtonReference;     // template name of the button row
    engine::Handle<engine::SceneObject> rowsContainer; // the rows' parent
    std::string particle;                              // template name of the test particle
    engine::Handle<engine::SceneObject> particleContainer;
    // Empty until the settings are first looked for.
    std::optional<std::vector<engine::Handle<SettingsItemScript>>> settingsItemScripts;

    static constexpr float FpsRefreshTime = 0.5f; // seconds between label updates

protected:
    void Awake() override;
    void Start() override;

private:
    IDebugSetting* MakeRow(const std::string& templateName) const;
    engine::Routine MeasureFPS();
    engine::Routine DestroyAfter(engine::Handle<engine::SceneObject> object, float seconds);

    engine::RoutineHandle fpsRoutine;
    static inline engine::Handle<DebugManager> instance;
};
