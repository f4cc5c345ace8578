#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

// A reward for quick kills: each run shows an amount and drains a bar from full to empty. A
// kill in time starts a new run with a bigger amount and a shorter time (down to a floor);
// an empty bar starts over from the first amount. The slider shows the reward; it pays nothing.
class StrategyRewardCollectSlider : public MonoManager<StrategyRewardCollectSlider> {
public:
    // Authored
    int startAmount = 3;
    int incrementPerKill = 2;
    engine::Vector2 sliderDurations{5.0f, 1.0f}; // x: the first run's seconds, y: the shortest run's
    float durationDecreasePerKill = 0.5f;

    static constexpr auto Fields() {
        using S = StrategyRewardCollectSlider;
        return engine::JsonFields<S>("StrategyRewardCollectSlider",
                                     engine::Field("startAmount", &S::startAmount),
                                     engine::Field("incrementPerKill", &S::incrementPerKill),
                                     engine::Field("sliderDurations", &S::sliderDurations),
                                     engine::Field("durationDecreasePerKill", &S::durationDecreasePerKill));
    }

    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Text> rewardAmountText;

    // The run shown now.
    int rewardAmount = 0;
    float sliderDuration = 0.0f;

    void StartRewardSlider();
    void RewardMissed();
    void EnemyKilled();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartRun(int amount, float duration);

    engine::Subscription killListener;
    engine::Tween run;
};
