#pragma once

#include <cstdint>

#include "engine/scene/Object.h"

class HapticManager;

// Shoot pulses counted in physics steps: one when the stream starts, then one whenever the count
// of steps since the last pulse reaches `interval`. The start's own step already counts, so with
// an interval of 3 the pulses come at steps 0, 3, 7, 11, ...
//
// A count that reaches the interval pulses (within `tolerance`), so an interval that is not a
// whole number pulses at the next whole step instead of never again. Plain state stepped by its
// owner's FixedUpdate: a running stream allocates nothing.
class HapticPulseStream {
public:
    explicit HapticPulseStream(float countTolerance) : tolerance(countTolerance) {}

    // Pulses at once and takes the start's step; restarts a running stream. Pulses go to
    // `haptics` (none: silent).
    void Start(float interval, HapticManager* haptics);
    void Stop() { running = false; }
    bool IsRunning() const { return running; }

    // The owner's FixedUpdate: one step while running, except in the fixed step it started in.
    void FixedStep();
    // Started during the running fixed step (which its start has already counted).
    bool StartedInThisFixedStep() const;
    // One step, unconditionally: a pulse when the count is due, else the count grows.
    void Step();

private:
    engine::Handle<HapticManager> haptics;
    float tolerance = 0.0f;
    float interval = 0.0f;
    float counter = 0.0f;
    bool running = false;
    std::int64_t startedInFixedStep = -1;
};
