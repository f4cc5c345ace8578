#pragma once

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Object.h"
#include "game/weapons/sound/HapticPulseStream.h"
#include "game/weapons/sound/WeaponHapticsProducer.h"

// Pulses stream while the weapon fires: from each StartShooting (one at once, then one every
// hapticInterval physics steps) until its fire loop ends. Only in a battle that has haptics
// (read once, when it binds).
class ContinuousHapticsProducer : public WeaponHapticsProducer {
public:
    static constexpr float IntervalTolerance = 0.001f;

    // Authored
    float hapticInterval = 0.0f; // physics steps between pulses

    static constexpr auto Fields() {
        using P = ContinuousHapticsProducer;
        return engine::JsonFields<P>("ContinuousHapticsProducer",
                                     engine::Field("hapticInterval", &P::hapticInterval));
    }

    void InitWeaponHaptics(Weapon& weapon) override;
    bool HapticsAvailable() const { return _hapticsAvailable; }
    bool IsPulsing() const { return stream.IsRunning(); }

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void StartPulses();

    bool _hapticsAvailable = false;
    engine::Handle<HapticManager> hapticManager;
    HapticPulseStream stream{IntervalTolerance};
    engine::Subscription shootingStarted;
    engine::Subscription shootingEnd;
};
