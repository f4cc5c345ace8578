/*
 * Simulates playback from the unscaled clock. The play calls set the state and the start readings,
 * and Update then moves the clip and the one-shots forward by the time passed, unless the source
 * or the AudioSystem is paused. A delayed play becomes a running one through StartClip, which also
 * writes the log record, so a delayed sound is logged when it starts and not when it is requested.
 * A clip that runs out is stopped in AdvanceClip, a one-shot is erased in Update.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
constexpr float MaxPitch = 3.0f;

float UnscaledClock() {
    const FrameLoop* loop = FrameLoop::TryCurrent();
    return loop ? loop->UnscaledTime() : 0.0f;
}

// The setters pass their current value as the fallback, so NaN or infinity leaves the setting as
// it was.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}
} // namespace

void AudioSource::SetClip(const AudioClip& value) {
    // Setting an equal clip again must not stop the one that plays.
    if (clip && *clip == value) return;
    clip = value;
    state = State::Stopped;
    time = 0.0f;
}

void AudioSource::ClearClip() {
    clip.reset();
    state = State::Stopped;
    time = 0.0f;
}

void AudioSource::SetVolume(float value) {
    volume = Mathf::Clamp01(Finite(value, volume));
}
void AudioSource::SetPitch(float value) {
    pitch = Mathf::Clamp(Finite(value, pitch), -MaxPitch, MaxPitch);
}
void AudioSource::SetSpatialBlend(float value) {
    spatialBlend = Mathf::Clamp01(Finite(value, spatialBlend));
}

bool AudioSource::CanPlay(const char* operation) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(
        Str("AudioSource.", operation, " on ", Owner().Path(), ": can not play a disabled audio source"));
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    StartClip(AudioPlayKind::Play);
}

void AudioSource::StartClip(AudioPlayKind kind) {
    clipSince = UnscaledClock();
    // The flag covers the one-shots too, so starting the clip also resumes them.
    paused = false;
    delayLeft = 0.0f;
    if (!clip) {
        state = State::Stopped;
        time = 0.0f;
        return;
    }
    state = State::Playing;
    time = pitch < 0.0f ? clip->Length() : 0.0f;
    Record(kind, *clip, 1.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    if (!CanPlay("PlayDelayed")) return;
    seconds = Finite(seconds, 0.0f);
    if (seconds <= 0.0f) {
        StartClip(AudioPlayKind::Delayed);
        return;
    }
    clipSince = UnscaledClock();
    paused = false;
    time = 0.0f;
    if (!clip) {
        state = State::Stopped;
        return;
    }
    // Replaces whatever the clip was doing: one that was playing stops for the wait, while
    // one-shots carry on.
    state = State::Delayed;
    delayLeft = seconds;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    volumeScale = std::max(0.0f, Finite(volumeScale, 1.0f));
    oneShots.push_back({oneShot, volumeScale, 0.0f, UnscaledClock()});
    Record(AudioPlayKind::OneShot, oneShot, volumeScale);
}

void AudioSource::Stop() {
    state = State::Stopped;
    paused = false;
    time = 0.0f;
    delayLeft = 0.0f;
    oneShots.clear();
}

void AudioSource::Pause() {
    // An idle source takes no flag, otherwise a later PlayOneShot would start out paused.
    if (state != State::Stopped || !oneShots.empty()) paused = true;
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    // Without this the next update would also count the stretch from the last update to this call.
    lastClock = UnscaledClock();
}

bool AudioSource::IsPlaying() const {
    return !paused && (state != State::Stopped || !oneShots.empty());
}

void AudioSource::SetTime(float seconds) {
    const float length = clip ? clip->Length() : 0.0f;
    time = Mathf::Clamp(Finite(seconds, time), 0.0f, length);
}

void AudioSource::OnEnable() {
    lastClock = UnscaledClock();
    if (oneShots.capacity() == 0) oneShots.reserve(ReservedOneShots); // the first shots grow nothing
    if (playOnAwake && clip) StartClip(AudioPlayKind::Play);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    // Each voice advances by the time since the later of the last update and its own start,
    // so a play made earlier in this frame does not count the frame's time.
    const float now = UnscaledClock();
    const float since = lastClock;
    // Moved on before the early returns, so idle or paused time is not caught up later.
    lastClock = now;
    if (state == State::Stopped && oneShots.empty()) return; // idle: nothing advances
    const AudioSystem* system = AudioSystem::TryCurrent();
    if (paused || (system && system->IsPaused())) return;

    if (state == State::Delayed) {
        // With the last update at 10.0, the call at 10.2 and now at 10.5, only 0.3 seconds come
        // off the delay.
        delayLeft -= std::max(0.0f, now - std::max(since, clipSince));
        if (delayLeft <= 0.0f) {
            // With 0.01 seconds left and 0.03 passed, the clip starts and is at once moved on by
            // the 0.02 left over.
            const float overflow = -delayLeft;
            StartClip(AudioPlayKind::Delayed);
            AdvanceClip(overflow);
        }
    } else if (state == State::Playing) {
        AdvanceClip(std::max(0.0f, now - std::max(since, clipSince)));
    }

    // One-shots have no direction: a pitch of -2 uses them up as fast as 2 does. At pitch 0 their
    // elapsed time stands still, so one with a length stays until Stop.
    const float rate = std::fabs(pitch);
    for (AudioOneShot& shot : oneShots)
        shot.elapsed += std::max(0.0f, now - std::max(since, shot.startedAt)) * rate;
    std::erase_if(oneShots, [](const AudioOneShot& shot) { return shot.elapsed >= shot.clip.Length(); });
}

void AudioSource::AdvanceClip(float seconds) {
    if (state != State::Playing || !clip || seconds <= 0.0f) return;
    const float length = clip->Length();
    time += seconds * pitch;
    // The range is tested after the move, so a backwards play may begin at length itself.
    if (time >= 0.0f && time < length) return;
    // Past an end: a zero-length clip never loops.
    if (loop && length > 0.0f) {
        time = Mathf::Repeat(time, length);
        // The position must stay below length, even if rounding in the wrap lands exactly on it.
        if (time >= length) time = 0.0f;
        return;
    }
    state = State::Stopped;
    time = 0.0f;
}

void AudioSource::Record(AudioPlayKind kind, const AudioClip& played, float volumeScale) const {
    AudioSystem* system = AudioSystem::TryCurrent();
    if (!system || !system->PlayLog().IsRecording()) return;
    const FrameLoop* frameLoop = FrameLoop::TryCurrent();
    AudioPlayRecord record;
    record.frame = frameLoop ? frameLoop->FrameCount() : 0;
    record.time = frameLoop ? frameLoop->UnscaledTime() : 0.0f;
    record.source = Owner().Path();
    record.clip = played.Name();
    record.volume = volume * volumeScale;
    record.pitch = pitch;
    record.kind = kind;
    record.loop = kind != AudioPlayKind::OneShot && loop;
    record.muted = muted;
    system->PlayLog().Add(std::move(record));
}

} // namespace engine
