/*
 * Averages recent frame times held in a ring. The constructor hooks Sample to the end of each
 * frame, and the readers compute the mean on demand from whatever the ring holds so far.
 */
#include "engine/render/FrameRateMeter.h"

#include "engine/core/Require.h"
#include "engine/time/FrameLoop.h"

namespace engine {

FrameRateMeter::FrameRateMeter(FrameLoop& loop, int windowFrames) {
    Require(windowFrames >= 1, "FrameRateMeter needs a window of at least one frame");
    // Converted after the check, since a negative count would become a huge size.
    windowSize = static_cast<std::size_t>(windowFrames);
    window.reserve(windowSize);
    // The loop runs the step only while it is alive, so the reference stays good.
    step = loop.AddStep(FramePhase::EndOfFrame, StepOrder::Components,
                        [this, &loop] { Sample(loop.UnscaledDeltaTime()); });
}

void FrameRateMeter::Sample(float seconds) {
    // Grows until full, then overwrites the oldest. With a window of 3, the fourth sample replaces
    // slot 0 and next becomes 1.
    if (window.size() < windowSize) {
        window.push_back(seconds);
    } else {
        window[next] = seconds;
        next = (next + 1) % window.size();
    }
    ++measuredFrames;
}

float FrameRateMeter::SmoothDeltaTime() const {
    if (window.empty()) return 0.0f;
    float sum = 0.0f;
    for (float s : window)
        sum += s;
    return sum / static_cast<float>(window.size());
}

float FrameRateMeter::FramesPerSecond() const {
    float dt = SmoothDeltaTime();
    return dt > 0.0f ? 1.0f / dt : 0.0f;
}

// Keeps the window size and the subscription, so measuring goes on with the next frame.
void FrameRateMeter::Reset() {
    window.clear();
    next = 0;
    measuredFrames = 0;
}

} // namespace engine
