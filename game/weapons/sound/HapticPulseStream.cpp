/*
 * Counts physics steps and sends a haptic pulse when the count reaches the interval. Start pulses
 * and takes the first step itself, remembering the fixed step it ran in so that FixedStep does not
 * count it twice.
 */
#include "game/weapons/sound/HapticPulseStream.h"

#include "engine/time/FrameLoop.h"
#include "game/core/audio/HapticManager.h"
#include "game/weapons/sound/WeaponFeedback.h"

void HapticPulseStream::Start(float value, HapticManager* manager) {
    interval = value;
    haptics = engine::Handle<HapticManager>(manager);
    running = true;
    const engine::FrameLoop* loop = engine::FrameLoop::TryCurrent();
    // Outside a fixed step -1 is stored, so the next FixedStep counts as usual.
    startedInFixedStep = loop != nullptr && loop->InFixedStep() ? loop->FixedStepCount() : -1;
    WeaponFeedback::ShootPulse(haptics.Get());
    counter = 0.0f;
    Step();
}

bool HapticPulseStream::StartedInThisFixedStep() const {
    const engine::FrameLoop* loop = engine::FrameLoop::TryCurrent();
    return loop != nullptr && loop->InFixedStep() && loop->FixedStepCount() == startedInFixedStep;
}

void HapticPulseStream::FixedStep() {
    if (running && !StartedInThisFixedStep()) Step();
}

void HapticPulseStream::Step() {
    // The pulsing step only resets the count, so later gaps are one step longer than the first. An
    // interval of 2.5 pulses at steps 0, 3 and 7, as the count must grow to 3 first.
    if (counter + tolerance >= interval) {
        WeaponFeedback::ShootPulse(haptics.Get());
        counter = 0.0f;
    } else {
        counter += 1.0f;
    }
}
