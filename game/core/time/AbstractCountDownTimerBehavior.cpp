/*
 * Wraps a plain count-down timer in a component: Init builds it and forwards its signals, and a
 * coroutine feeds it frame time, copying the remaining seconds to duration.
 */
#include "game/core/time/AbstractCountDownTimerBehavior.h"

#include "engine/time/FrameLoop.h"

void AbstractCountDownTimerBehavior::Start() {
    Init();
}

void AbstractCountDownTimerBehavior::Init() {
    // A second Init drops the first timer and its forwarding.
    timerEnd.Reset();
    timerStart.Reset();
    // emplace destroys the old timer in place, so the subscriptions to its signals are released
    // first.
    countDownTimer.emplace(initialDuration);
    timerEnd = countDownTimer->OnTimerEnd.Subscribe([this] { onTimerEnd.Emit(); });
    timerStart = countDownTimer->OnTimerStart.Subscribe([this] { onTimerStart.Emit(); });
}

void AbstractCountDownTimerBehavior::StartTimer() {
    // Stopping first keeps a second call from leaving two routines ticking the same timer.
    StopTimer();
    tickRoutine = StartRoutine(TickRoutine());
}

void AbstractCountDownTimerBehavior::StopTimer() {
    if (!tickRoutine.IsEmpty()) StopRoutine(tickRoutine);
}

void AbstractCountDownTimerBehavior::ResetTimer() {
    duration = initialDuration;
    // A running routine isn't stopped, so its next tick counts from the full time.
    if (countDownTimer) countDownTimer->RemainingSeconds = initialDuration;
}

void AbstractCountDownTimerBehavior::TickTimer() {
    if (!countDownTimer) return;
    countDownTimer->Tick(engine::Time::DeltaTime());
    duration = countDownTimer->RemainingSeconds;
}

engine::Routine AbstractCountDownTimerBehavior::TickRoutine() {
    // A timer started before the component's own start is made here.
    if (!countDownTimer) Init();
    countDownTimer->StartTimer();
    if (initialDelay > 0.0f) co_await engine::WaitSeconds(initialDelay);
    for (;;) {
        co_await engine::EndOfFrame();
        TickTimer();
    }
}
