#pragma once

#include <optional>

#include "engine/events/Signal.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/time/CountDownTimer.h"

// Base of scene components that run one count-down: StartTimer waits initialDelay seconds and
// then ticks the timer once per frame at the end of the frame; the timer's start and end reach
// the scene through onTimerStart and onTimerEnd. The tick routine goes on after the end (later
// ticks find no time left), so the end is raised once per count-down; ResetTimer and StartTimer
// count down again without a second start.
class AbstractCountDownTimerBehavior : public engine::Component {
public:
    // Authored
    bool autoStart = false; // not read
    float initialDelay = 0.0f;
    float initialDuration = 0.0f;

    engine::Signal<> onTimerEnd;
    engine::Signal<> onTimerStart;
    float duration = 0.0f; // seconds left, after each tick

    virtual void TickTimer();
    virtual void Init();

    void StartTimer();
    void StopTimer();
    void ResetTimer();
    float GetInitialDuration() const { return initialDuration; }
    // Empty before Init.
    CountDownTimer* Timer() { return countDownTimer ? &*countDownTimer : nullptr; }

protected:
    AbstractCountDownTimerBehavior() = default;
    void Start() override;

    std::optional<CountDownTimer> countDownTimer;

private:
    engine::Routine TickRoutine();

    engine::RoutineHandle tickRoutine;
    engine::Subscription timerEnd;
    engine::Subscription timerStart;
};
