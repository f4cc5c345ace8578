#pragma once

#include "game/core/base/GameUIView.h"

// FIXME(stand-in): the battle HUD and radar issue replaces this with the HUD's widgets (health
// bar, banners, finish texts, rocket warning, chest panel, timer, booster slots). Until then the
// view keeps what it was asked to show, so the battle's calls can be followed and tested.
class BattleGameView : public GameUIView<BattleGameView> {
public:
    enum class Mode { None, Defence, Attack, Duel };
    enum class Banner { None, NewWave, BossWave };

    // Modes
    void ShowDefenceView() { mode = Mode::Defence; }
    void ShowAttackView() { mode = Mode::Attack; }
    void ShowDuelView() { mode = Mode::Duel; }
    // Blocks
    void ToggleCoinsBlock(bool activate) { coinsBlockShown = activate; }
    void UpdateHealthSlider(float value) { health = value; }
    // Banners
    void ShowNewWaveMessage(int currentWave, int maxWave) {
        banner = Banner::NewWave;
        bannerWave = currentWave;
        bannerWaveCount = maxWave;
    }
    void ShowBossWaveMessage() { banner = Banner::BossWave; }
    void ShowFinishText(bool success) { finishText = success ? 1 : -1; }
    void ShowRockedApproachingMessage() { rocketWarning = true; }
    void HideRockedApproachingMessage(bool /*force*/) { rocketWarning = false; }
    // The chest panel
    void InitializeChestPanel() { chestMessages = 0; }
    void ShowChestMessage() { ++chestMessages; }

    Mode mode = Mode::None;
    bool coinsBlockShown = true;
    float health = 1.0f;
    Banner banner = Banner::None;
    int bannerWave = 0;
    int bannerWaveCount = 0;
    int finishText = 0; // 1 success, -1 failure, 0 none
    bool rocketWarning = false;
    int chestMessages = 0;
};
