/*
 * Counts frames and, once more than updateInterval has passed, divides them by the time that
 * really elapsed before starting a new count.
 */
#include "game/core/quality/BenchmarkFPSCounter.h"

#include "engine/time/FrameLoop.h"

void BenchmarkFPSCounter::Start() {
    lastInterval = engine::Time::UnscaledTime();
    frames = 0;
}

void BenchmarkFPSCounter::Update() {
    ++frames;
    const double now = engine::Time::UnscaledTime();
    if (now > lastInterval + updateInterval) {
        fps = static_cast<float>(frames / (now - lastInterval));
        frames = 0;
        lastInterval = now;
    }
}
