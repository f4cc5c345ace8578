/*
 * Models video playback with flags, a frame count and an unscaled clock. Prepare and Play only
 * record what is wanted; Update carries it out and raises the signals, so handlers run from there
 * and not inside those calls. A run goes through preparation, the prepared signal and the started
 * signal, after which time advances to the end or loop point. Changing the source, stopping or
 * disabling resets all of it.
 */
#include "engine/render/effects/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
float UnscaledClock() {
    const FrameLoop* loop = FrameLoop::TryCurrent();
    return loop ? loop->UnscaledTime() : 0.0f;
}

int FrameNow() {
    const FrameLoop* loop = FrameLoop::TryCurrent();
    return loop ? loop->FrameCount() : 0;
}
} // namespace

void VideoPlayer::SetClip(VideoClip value) {
    value.length = std::isfinite(value.length) ? std::max(0.0f, value.length) : 0.0f;
    source = VideoSource::Clip;
    clip = std::move(value);
    ResetPlayback();
}

void VideoPlayer::SetUrl(std::string value, float lengthSeconds) {
    source = VideoSource::Url;
    url = std::move(value);
    urlLength = std::isfinite(lengthSeconds) ? std::max(0.0f, lengthSeconds) : 0.0f;
    ResetPlayback();
}

float VideoPlayer::Length() const {
    if (source == VideoSource::Clip) return clip ? clip->length : 0.0f;
    return url.empty() ? 0.0f : urlLength;
}

bool VideoPlayer::HasSource() const {
    return source == VideoSource::Clip ? clip.has_value() : !url.empty();
}

void VideoPlayer::SetPlaybackSpeed(float value) {
    playbackSpeed = std::isfinite(value) ? std::max(0.0f, value) : playbackSpeed;
}

void VideoPlayer::SetPrepareFrames(int frames) {
    prepareFrames = std::max(1, frames);
}

void VideoPlayer::ResetPlayback() {
    // Dropping the prepared flag means the next Play has to prepare again.
    prepared = preparing = playing = paused = startPending = errorPending = false;
    time = 0.0f;
}

void VideoPlayer::Prepare() {
    if (prepared || preparing) return;
    if (!HasSource()) {
        // The missing source is reported by the next Update that runs, which also cancels a
        // pending Play.
        errorPending = true;
        return;
    }
    preparing = true;
    // Called on frame 100 with 3 prepare frames, this completes in the first Update from frame 103
    // on. The minimum of 1 keeps it from completing in the same frame.
    prepareDoneFrame = FrameNow() + prepareFrames;
}

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning(Str("VideoPlayer.Play on ", Owner().Path(), ": can not play a disabled video player"));
        return;
    }
    if (playing) return;
    lastClock = UnscaledClock();
    // A video that ran to its end starts over, while a paused one keeps its position.
    if (!paused && time >= Length()) time = 0.0f;
    const bool resuming = paused;
    playing = true;
    paused = false;
    // Resuming announces no new start, but one still pending from before the pause stays pending.
    if (!resuming) startPending = true;
    if (!prepared) Prepare();
}

void VideoPlayer::Pause() {
    if (!playing) return;
    // Preparation is left running, so a paused player can still become prepared.
    paused = true;
    playing = false;
}

void VideoPlayer::Stop() {
    ResetPlayback();
}

void VideoPlayer::SetTime(float seconds) {
    time = Mathf::Clamp(std::isfinite(seconds) ? seconds : time, 0.0f, Length());
}

void VideoPlayer::OnEnable() {
    lastClock = UnscaledClock();
    // The source check keeps an empty player from logging an error each time it is enabled.
    if (playOnAwake && HasSource()) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    const float now = UnscaledClock();
    const float elapsed = std::max(0.0f, now - lastClock);
    lastClock = now;

    if (errorPending) {
        errorPending = false;
        playing = false;
        const std::string message = "VideoPlayer on " + Owner().Path() + " has no clip or url to prepare";
        Log::Error(message);
        errorReceived.Emit(*this, message);
        return;
    }
    if (preparing) {
        // The clock was updated above, so time spent preparing does not count as playback.
        if (FrameNow() < prepareDoneFrame) return;
        preparing = false;
        prepared = true;
        preparedSignal.Emit(*this);
        // Playback starts from the frame the preparation ends.
        if (playing && startPending) {
            startPending = false;
            startedSignal.Emit(*this);
        }
        // Leaving here means the time first advances on the following update.
        return;
    }
    if (!playing || !prepared) return;
    if (startPending) {
        startPending = false;
        startedSignal.Emit(*this);
    }

    const float length = Length();
    time += elapsed * playbackSpeed;
    if (time < length) return;
    if (looping && length > 0.0f) {
        // With a length of 10, a time of 10.2 wraps to 0.2. A step spanning several lengths still
        // raises the loop signal once.
        time = Mathf::Repeat(time, length);
        if (time >= length) time = 0.0f;
    } else {
        // The player stays prepared, so another Play starts from 0 without preparing again. A
        // looping source of length 0 also ends here.
        time = length;
        playing = false;
    }
    loopPointReached.Emit(*this);
}

} // namespace engine
