#pragma once

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "game/weapons/sound/HapticPulseStream.h"

// Pulses stream while the hit detector on its object (the laser) keeps hitting: each hit gives
// the stream lifetimeAfterRefresh more seconds, and while that has not run out a pulse comes
// every hapticInterval physics steps. Binds when its object starts, in a battle only, whoever
// owns the weapon; with no haptics in the battle it makes no pulses at all. Pulses go to the
// haptic manager loaded when it binds.
//
// The stream starts with one pulse when it binds, and its step count carries over from one run
// of hits to the next.
class HitDetectorHapticsProducer : public engine::Component {
public:
    static constexpr float IntervalTolerance = 0.01f;

    // Authored
    float hapticInterval = 0.0f;       // physics steps between pulses
    float lifetimeAfterRefresh = 0.0f; // seconds of pulses after a hit

    static constexpr auto Fields() {
        using P = HitDetectorHapticsProducer;
        return engine::JsonFields<P>("HitDetectorHapticsProducer",
                                     engine::Field("hapticInterval", &P::hapticInterval),
                                     engine::Field("lifetimeAfterRefresh", &P::lifetimeAfterRefresh));
    }

    bool HapticsAvailable() const { return _hapticsAvailable; }
    bool IsBound() const { return hit.IsConnected(); }
    bool IsStreaming() const { return stream.IsRunning(); }
    float CurrentLifeTime() const { return _currentLifeTime; }

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    // One physics step of the stream: only while the lifetime has not run out.
    void Step();

    bool _hapticsAvailable = false;
    float _currentLifeTime = 0.0f; // seconds; below 0 once run out
    HapticPulseStream stream{IntervalTolerance};
    engine::Subscription hit;
};
