#pragma once

#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Task.h"
#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Camera;
}

// The start scene's one component. When created it fixes the frame rate and the language (the
// one chosen in the settings panel, saved under "current_language", else the device's) and
// waits for the publisher SDK; once the SDK has initialised it fetches the ten remote-settings
// groups, picks the quality tier (by the benchmark when one is due) and hands over to
// "MainScene". "Preload" stays loaded for the whole run with this object inactive, so
// Instance() keeps answering. DataManager and QualityManager are alive before it runs.
class Preload : public MonoManager<Preload> {
public:
    static constexpr const char* MainSceneName = "MainScene";
    static constexpr int StartFrameRate = 60;

    static constexpr const char* DefaultBenchmarkSceneName = "Benchmark";

    struct Language {
        std::string name; // the localization runtime's language name
        std::string icon; // sprite name

        static constexpr auto Fields() {
            return engine::JsonFields<Language>("Language", engine::Field("name", &Language::name),
                                                engine::Field("icon", &Language::icon));
        }
    };

    engine::Handle<engine::Camera> preloadCamera; // switched off once the remote settings are in
    // Authored (assets/startup/Preload.json)
    std::string benchmarkSceneName = DefaultBenchmarkSceneName;
    std::vector<Language> languages; // offered by the settings panel
    static constexpr auto Fields() {
        return engine::JsonFields<Preload>("Preload",
                                           engine::Field("benchmarkSceneName", &Preload::benchmarkSceneName),
                                           engine::Field("languages", &Preload::languages));
    }

    void SetUserLanguage(const std::string& language);
    const std::vector<Language>& Languages() const { return languages; }
    // True when this start ran the benchmark; the battle loader then starts its bar at one half.
    bool LoadBattleProgressFromHalf() const { return loadBattleProgressFromHalf; }
    // "Spanish", "Japanese", "Korean", "German" and "French" stay; every other name is "English".
    static std::string TranslateSystemLanguage(const std::string& systemLanguage);
    // The language this start comes up in: the saved choice when the terms have it, else the
    // device language.
    static std::string StartLanguage();

protected:
    void Awake() override;

private:
    using Self = engine::Handle<Preload>;
    void OnInitFinished();
    static engine::Task<void> LoadRoutine(Self self);
    // Loads "MainScene", makes it active and deactivates this object; runs once.
    static void StartHandOver(Self self);
    static engine::Task<void> HandOver(Self self);

    bool loadBattleProgressFromHalf = false;
    bool loadStarted = false;
    bool handOverStarted = false;
    engine::Subscription sdkInitialized;
    engine::Subscription benchmarkCompleted;
};
