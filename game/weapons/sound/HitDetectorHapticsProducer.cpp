/*
 * Turns hits into a limited run of haptic pulses. Start subscribes to the detector and starts the
 * stream; each hit then resets the remaining lifetime, and FixedUpdate spends it step by step.
 */
#include "game/weapons/sound/HitDetectorHapticsProducer.h"

#include "engine/core/Log.h"
#include "engine/time/FrameLoop.h"
#include "game/core/combat/IHitDetector.h"
#include "game/weapons/services/IBattleHaptics.h"
#include "game/weapons/services/WeaponServices.h"
#include "game/weapons/sound/WeaponFeedback.h"

void HitDetectorHapticsProducer::Start() {
    const IBattleHaptics& battle = WeaponServices::BattleHaptics();
    if (!battle.IsBattling()) return;
    _hapticsAvailable = battle.AreHapticsAvailable();
    _currentLifeTime = 0.0f;
    auto* detector = GetComponent<Modules::Common::Scripts::IHitDetector>();
    if (detector == nullptr) {
        engine::Log::Error("HitDetectorHapticsProducer on " + Name() + " has no hit detector on its object");
        return;
    }
    // A hit sets the lifetime and does not add to it, so quick hits do not pile up.
    hit = detector->OnHit().Subscribe([this] { _currentLifeTime = lifetimeAfterRefresh; });
    if (!_hapticsAvailable) return;
    // The start pulses and takes its own step, with the lifetime still at 0.
    stream.Start(hapticInterval, WeaponFeedback::FindHapticManager());
    // Takes the lifetime below 0, so the stream waits for a hit after its opening pulse.
    _currentLifeTime -= engine::Time::FixedDeltaTime();
}

void HitDetectorHapticsProducer::FixedUpdate() {
    // Tested here because the stream's Step does not check it, and Start has already paid for this
    // step's lifetime as well.
    if (stream.IsRunning() && !stream.StartedInThisFixedStep()) Step();
}

void HitDetectorHapticsProducer::Step() {
    // Exactly 0 still counts: a lifetime of 0.04 with steps of 0.02 allows three steps, at 0.04,
    // 0.02 and 0.
    if (_currentLifeTime < 0.0f) return;
    stream.Step();
    _currentLifeTime -= engine::Time::FixedDeltaTime();
}

void HitDetectorHapticsProducer::OnDisable() {
    stream.Stop();
}
