/*
 * Keeps one countdown going at a time: StartRun shows an amount and drains the bar, and how that
 * run ends decides the next one. Kills arrive through the level manager's OnEnemyDestroyed signal,
 * timeouts through the tween's completion.
 */
#include "game/battle/hud/StrategyRewardCollectSlider.h"

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/levels/BattleLevelManager.h"

void StrategyRewardCollectSlider::Awake() {
    if (BattleLevelManager* level = BattleLevelManager::Instance()) {
        const engine::Handle<StrategyRewardCollectSlider> self(this);
        killListener = level->OnEnemyDestroyed.Subscribe([self] {
            if (StrategyRewardCollectSlider* reward = self.Get()) reward->EnemyKilled();
        });
    }
}

void StrategyRewardCollectSlider::OnDestroy() {
    killListener.Reset();
    run.Kill();
}

void StrategyRewardCollectSlider::StartRewardSlider() {
    StartRun(startAmount, sliderDurations.x);
}

void StrategyRewardCollectSlider::RewardMissed() {
    StartRun(startAmount, sliderDurations.x);
}

void StrategyRewardCollectSlider::EnemyKilled() {
    // With the default values, a first run of 3 over 5 s becomes 5 over 4.5 s after one kill. The
    // eighth kill in a row reaches the 1 s floor with an amount of 19, and later kills raise only
    // the amount.
    StartRun(rewardAmount + incrementPerKill,
             std::max(sliderDuration - durationDecreasePerKill, sliderDurations.y));
}

void StrategyRewardCollectSlider::StartRun(int amount, float duration) {
    // The old tween is ended first, so that two of them never drive the same bar.
    run.Kill();
    rewardAmount = amount;
    sliderDuration = duration;
    if (engine::Text* text = rewardAmountText.Get()) text->SetText(std::to_string(amount));
    engine::Slider* bar = slider.Get();
    if (bar == nullptr) return;
    bar->SetValue(1.0f);
    const engine::Handle<StrategyRewardCollectSlider> self(this);
    run = engine::Tweens::Value(*bar, 0.0f, duration).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (StrategyRewardCollectSlider* reward = self.Get()) reward->RewardMissed();
    });
}
