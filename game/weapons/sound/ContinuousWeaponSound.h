#pragma once

#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "game/weapons/sound/WeaponSound.h"

namespace engine {
class AudioSource;
}

// A firing run's sound in three parts: the entry when the weapon starts shooting, the middle
// (usually looping) midSoundStartDelay later, and the outro when the fire loop ends, with the
// middle sounding under it for midSoundEndDelay more.
//
// The delays count frame time at the end of each frame, from the event that started them; a new
// event replaces the running countdown. Nothing plays while sound effects are off, but the end of
// a run always silences the entry and the middle, so a run whose sound was switched off midway
// does not leave its loop playing.
class ContinuousWeaponSound : public WeaponSound {
public:
    // Authored
    engine::Handle<engine::AudioSource> entrySound;
    engine::Handle<engine::AudioSource> midSound;
    engine::Handle<engine::AudioSource> outroSound;
    float midSoundStartDelay = 0.0f; // seconds from the entry to the middle
    float midSoundEndDelay = 0.0f;   // seconds the middle goes on under the outro

    static constexpr auto Fields() {
        using S = ContinuousWeaponSound;
        return engine::JsonFields<S>("ContinuousWeaponSound",
                                     engine::Field("midSoundStartDelay", &S::midSoundStartDelay),
                                     engine::Field("midSoundEndDelay", &S::midSoundEndDelay));
    }

    void InitWeaponSound(Weapon& weapon) override;
    void SetGlobalVolume(float volume) override;

    void PlayEntrySound();
    void PlayMidSound();
    void PlayOutroSound();

    // Whether a countdown to start or end the middle runs.
    bool IsCountingDown() const { return countdown != Countdown::None; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    enum class Countdown { None, StartMiddle, EndMiddle };

    // The countdown restarted: t := 0, then at every end of frame while t < delay t grows by the
    // frame time; then `what` happens (at once when the delay is not above 0).
    void RestartCountdown(Countdown what, float delay);
    void CountdownElapsed(Countdown what);

    Countdown countdown = Countdown::None;
    float countdownDelay = 0.0f;
    float countdownTime = 0.0f;
    engine::Subscription shootingStarted;
    engine::Subscription shootingEnd;
};
