#pragma once

#include <optional>
#include <string>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

// A video asset as the headless engine knows it: a name and a length in seconds.
struct VideoClip {
    std::string name;
    float length = 0.0f;
    friend bool operator==(const VideoClip&, const VideoClip&) = default;
};

enum class VideoSource { Clip, Url };

// A video player as state. Prepare() takes at least one frame: Prepared() is raised from a
// later frame's update, never inside the call. Play() on an unprepared player prepares it and
// starts once prepared. Playback follows unscaled time times PlaybackSpeed; at the end
// LoopPointReached() is raised and the player wraps (looping) or stops at the end.
// Enabling the player plays it when PlayOnAwake is set; disabling it stops it.
class VideoPlayer : public Component {
public:
    VideoPlayer() = default;

    // Source. Changing it stops the player and drops its preparation.
    VideoSource Source() const { return source; }
    const VideoClip* Clip() const { return clip ? &*clip : nullptr; }
    void SetClip(VideoClip value);
    const std::string& Url() const { return url; }
    void SetUrl(std::string value, float lengthSeconds);
    float Length() const; // of the current source; 0 without one

    // Settings
    bool IsLooping() const { return looping; }
    void SetLooping(bool value) { looping = value; }
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    float PlaybackSpeed() const { return playbackSpeed; }
    void SetPlaybackSpeed(float value); // at least 0
    int PrepareFrames() const { return prepareFrames; }
    void SetPrepareFrames(int frames); // frames a preparation takes; at least 1

    // Control
    void Prepare();
    void Play();
    void Pause();
    void Stop(); // back to the start, preparation dropped

    bool IsPrepared() const { return prepared; }
    bool IsPreparing() const { return preparing; }
    bool IsPlaying() const { return playing; } // playing, or waiting for its preparation to play
    bool IsPaused() const { return paused; }
    float Time() const { return time; }
    void SetTime(float seconds); // clamped to the length

    // Notices, raised from the player's update
    Signal<VideoPlayer&>& Prepared() { return preparedSignal; }
    Signal<VideoPlayer&>& Started() { return startedSignal; }
    Signal<VideoPlayer&>& LoopPointReached() { return loopPointReached; }
    Signal<VideoPlayer&, const std::string&>& ErrorReceived() { return errorReceived; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool HasSource() const;
    void ResetPlayback();

    VideoSource source = VideoSource::Clip;
    std::optional<VideoClip> clip;
    std::string url;
    float urlLength = 0.0f;
    bool looping = false;
    bool playOnAwake = true;
    float playbackSpeed = 1.0f;
    int prepareFrames = 1;

    bool prepared = false;
    bool preparing = false;
    bool playing = false;
    bool paused = false;
    bool startPending = false; // Started() is owed once playback really begins
    bool errorPending = false; // a Prepare without a source reports from the next update
    int prepareDoneFrame = 0;  // frame count from which the preparation is complete
    float time = 0.0f;
    float lastClock = 0.0f; // unscaled clock reading playback is current at
    Signal<VideoPlayer&> preparedSignal;
    Signal<VideoPlayer&> startedSignal;
    Signal<VideoPlayer&> loopPointReached;
    Signal<VideoPlayer&, const std::string&> errorReceived;
};

} // namespace engine
