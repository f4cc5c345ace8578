#include "game/core/time/CountDownTimer.h"

void CountDownTimer::StartTimer() {
    if (started) return;
    started = true;
    OnTimerStart.Emit();
}

void CountDownTimer::Tick(float deltaTime) {
    if (RemainingSeconds == 0.0f) return;
    RemainingSeconds -= deltaTime;
    if (RemainingSeconds <= 0.0f) End();
}

void CountDownTimer::CheckForTimerEnd() {
    if (RemainingSeconds <= 0.0f) End();
}

void CountDownTimer::End() {
    RemainingSeconds = 0.0f;
    OnTimerEnd.Emit();
}
