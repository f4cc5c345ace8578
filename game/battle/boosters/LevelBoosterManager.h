#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "game/battle/boosters/LevelBoosterConfig.h"
#include "game/battle/services/ILevelBoosters.h"
#include "game/core/base/MonoManager.h"

class BoosterButtonsPanel;
class LevelBoosterUI;

// The pre-level booster offer and the chosen booster of a defence battle. The offer opens when
// boosters are switched on remotely and more than 3 ordinary levels are completed; the level
// starts when it closes (taken or skipped), otherwise at once. A taken shock wave, bomb rain or
// lightning becomes an in-battle button that creates its effect at the turret, once per cooldown.
class LevelBoosterManager : public MonoManager<LevelBoosterManager>, public ILevelBoosters {
public:
    using BoosterType = LevelBoosterConfig::BoosterType;

    static constexpr int LevelsBeforeOffer = 3; // the offer comes once more are completed

    // Authored (the battle scene)
    std::vector<LevelBoosterConfig> boosterConfigs;
    std::string lightningControllerPrefab;
    std::string shockwaveControllerPrefab;
    std::string bombRainLauncherPrefab;

    static constexpr auto Fields() {
        using M = LevelBoosterManager;
        return engine::JsonFields<M>(
            "LevelBoosterManager", engine::Field("boosterConfigs", &M::boosterConfigs),
            engine::Field("lightningControllerPrefab", &M::lightningControllerPrefab),
            engine::Field("shockwaveControllerPrefab", &M::shockwaveControllerPrefab),
            engine::Field("bombRainLauncherPrefab", &M::bombRainLauncherPrefab));
    }

    // Authored scene references
    engine::Handle<LevelBoosterUI> levelBoosterUI;
    engine::Handle<BoosterButtonsPanel> boosterButtons;

    // Raised when a booster is taken from the offer, and each time an effect is created.
    engine::Signal<BoosterType> OnBoosterApplied;
    engine::Signal<BoosterType> OnBoosterExecuted;

    // Offer
    void Init();
    void ShowBoosters();
    bool CanShowBoosters() const;
    void OnBoosterClick(const LevelBoosterConfig& config);
    void ApplyBooster(const LevelBoosterConfig& config);
    void ContinueGameplay();
    void BoosterViewClosed() { ContinueGameplay(); }
    void PauseGameplay() {}

    // Effects
    void ExecuteShockwaveBooster();
    void ExecuteLighningBooster();
    void ExecuteBombRainBooster();

    // State
    bool AreBoostersShown() const { return areBoostersShown; }
    bool DidPlayerWatchedBoosterRV() const override { return _playerWatchedBoosterRv; }
    const std::vector<LevelBoosterConfig>& GetAllConfigs() const { return boosterConfigs; }
    const LevelBoosterConfig* CurrentBoosterConfig() const {
        return _currentBoosterConfig ? &*_currentBoosterConfig : nullptr;
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Execute(const std::string& effectTemplate, BoosterType type);

    std::optional<LevelBoosterConfig> _currentBoosterConfig;
    bool _playerWatchedBoosterRv = false; // boosters are taken without a video
    bool areBoostersShown = false;
};
