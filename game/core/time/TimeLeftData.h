#pragma once

#include <string>

// One reading of a running timer (DateTimeManager::GetTimeLeft).
struct TimeLeftData {
    bool isTimeLeft = false; // more than 0 seconds remain
    int seconds = 0;         // remaining seconds; negative once the time is over
    float fill = 0.0f;       // remaining / required: 1 at the start, 0 at the end, below 0 afterwards
    std::string timerString; // remaining time as timer text; empty when no time is left
};
