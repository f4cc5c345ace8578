#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioPlayLog.h"
#include "engine/scene/Component.h"

namespace engine {

// A clip played once on top of a source's own clip (PlayOneShot).
struct AudioOneShot {
    AudioClip clip;
    float volumeScale = 1.0f;
    float elapsed = 0.0f;   // seconds of the clip already played
    float startedAt = 0.0f; // unscaled clock reading when it was played
};

// Plays its clip, and one-shots over it, as state: nothing is heard, but what would be playing,
// where in the clip and how loud can be read back. Playback follows unscaled time times the
// pitch, as a sound card does, so pausing the game by time scale does not pause sounds.
// Plays are recorded in the current AudioSystem's play log, when there is one.
//
// Disabling the source (or its object) stops everything; enabling it plays the clip when
// PlayOnAwake is set.
class AudioSource : public Component {
public:
    AudioSource() = default;

    // Clip. Changing the clip stops the clip that plays (one-shots go on).
    const AudioClip* Clip() const { return clip ? &*clip : nullptr; }
    void SetClip(const AudioClip& value);
    void ClearClip();

    // Settings
    float Volume() const { return volume; }
    void SetVolume(float value); // clamped to [0, 1]
    float Pitch() const { return pitch; }
    void SetPitch(float value); // clamped to [-3, 3]; below 0 the clip plays backwards
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool IsMuted() const { return muted; }
    void SetMute(bool value) { muted = value; }
    float SpatialBlend() const { return spatialBlend; } // 0 = 2D, 1 = 3D
    void SetSpatialBlend(float value);                  // clamped to [0, 1]
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }

    // Playback. Each call on a disabled source logs a warning and does nothing.
    void Play();                     // the clip from its start (from its end with a negative pitch)
    void PlayDelayed(float seconds); // the same after seconds of unscaled time
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1.0f);
    void Stop();  // the clip and every one-shot
    void Pause(); // the clip and every one-shot keep their place
    void UnPause();

    // True while the clip or a one-shot plays or waits for its delay, and the source is not paused.
    bool IsPlaying() const;
    bool IsPlayingClip() const { return !paused && state != State::Stopped; }
    bool IsPaused() const { return paused && (state != State::Stopped || !oneShots.empty()); }
    bool IsDelayed() const { return state == State::Delayed; }
    float Time() const { return time; } // seconds into the clip
    void SetTime(float seconds);        // clamped to the clip
    std::span<const AudioOneShot> OneShots() const { return oneShots; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Delayed, Playing };

    void StartClip(AudioPlayKind kind);
    void AdvanceClip(float seconds);
    bool CanPlay(const char* operation) const;
    void Record(AudioPlayKind kind, const AudioClip& played, float volumeScale) const;

    std::optional<AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool muted = false;
    float spatialBlend = 0.0f;
    bool playOnAwake = true;

    State state = State::Stopped;
    bool paused = false;
    float time = 0.0f;
    float delayLeft = 0.0f; // unscaled seconds until a delayed play starts
    static constexpr std::size_t ReservedOneShots = 4;
    std::vector<AudioOneShot> oneShots;
    float lastClock = 0.0f; // unscaled clock reading the state is current at
    float clipSince = 0.0f; // clock reading when the clip was last (re)started
};

} // namespace engine
