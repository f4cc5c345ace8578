#pragma once

#include "engine/events/Signal.h"

// A count-down of seconds, stepped by its owner. The end is raised when a tick takes the time
// left to 0 or below; a timer at exactly 0 is finished (or was never set) and ticks do nothing.
class CountDownTimer {
public:
    engine::Signal<> OnTimerEnd;
    engine::Signal<> OnTimerStart;

    explicit CountDownTimer(float duration) : RemainingSeconds(duration) {}

    float RemainingSeconds = 0.0f; // 0: finished or not set
    bool started = false;

    // Raise the start once; later calls do nothing.
    void StartTimer();
    void CheckForTimerStart() { StartTimer(); }
    void Tick(float deltaTime);
    // Raises the end on every call while no time is left.
    void CheckForTimerEnd();

private:
    void End();
};
