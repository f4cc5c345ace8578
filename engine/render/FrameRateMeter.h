#pragma once

#include <vector>

#include "engine/events/Signal.h"

namespace engine {

class FrameLoop;

// Measures how fast frames come: the mean real duration of the last few frames, taken at the
// end of each frame (before routines waiting for the end of the frame resume, so they read the
// frame that just ended). The start-up benchmark reads it.
class FrameRateMeter {
public:
    static constexpr int DefaultWindowFrames = 10;

    // Require: windowFrames >= 1.
    explicit FrameRateMeter(FrameLoop& loop, int windowFrames = DefaultWindowFrames);
    FrameRateMeter(const FrameRateMeter&) = delete;
    FrameRateMeter& operator=(const FrameRateMeter&) = delete;

    // Smoothed frame duration in seconds of real time; 0 before the first frame.
    float SmoothDeltaTime() const;
    // 1 / SmoothDeltaTime; 0 before the first frame or when frames took no time.
    float FramesPerSecond() const;
    int MeasuredFrames() const { return measuredFrames; }
    void Reset();

private:
    void Sample(float seconds);

    Subscription step;
    std::size_t windowSize = DefaultWindowFrames;
    std::vector<float> window; // ring of the latest durations, up to windowSize
    std::size_t next = 0;      // slot the next duration overwrites once the ring is full
    int measuredFrames = 0;
};

} // namespace engine
