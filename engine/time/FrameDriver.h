#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class FrameLoop;

// How RunFrames drives a frame loop. Every limit left at its default is off; with none set
// the loop runs until a quit is requested.
struct RunOptions {
    // Fast: no sleeping, every frame lasts 1 / target frame rate of loop time. Otherwise frames
    // are paced to the loop's target frame rate and last the real time measured between them.
    bool fast = false;
    std::int64_t maxFrames = -1;      // stop after this many frames
    double maxLoopSeconds = -1.0;     // stop once this call has run this much unscaled loop time
    bool stopOnQuit = true;           // stop when Application::Quit was called
    std::function<bool()> stopWhen;   // checked before every frame
    std::function<void()> afterFrame; // called after every frame (the runner prints from it)

    // The real clock and sleep of the paced mode; tests may replace them. Seconds.
    std::function<double()> now;
    std::function<void(double)> sleep;
};

// Runs frames of loop until a stop condition holds; returns the number of frames run.
// The stop conditions are checked before each frame, so a limit of 0 frames runs none.
std::int64_t RunFrames(FrameLoop& loop, const RunOptions& options);

} // namespace engine
