/*
 * Counts frames in a routine that resumes at the end of each frame and writes their average rate
 * to a label.
 */
#include "game/core/debug/FpsBlock.h"

#include <string>

#include "engine/time/FrameLoop.h"
#include "engine/ui/Text.h"

void FpsBlock::OnEnable() {
    // A routine left from an earlier enable is stopped first, or two loops would write to the same
    // label.
    if (!measuring.IsEmpty()) StopRoutine(measuring);
    measuring = StartRoutine(Measure());
}

engine::Routine FpsBlock::Measure() {
    float counted = 0.0f;
    int frames = 0;
    std::string shown;
    for (;;) {
        co_await engine::EndOfFrame();
        // The division below is reached only once counted is at least RefreshSeconds, so it never
        // divides by zero. For example, 31 frames over 0.51 s give 60.78, shown as 60.
        if (counted < RefreshSeconds) {
            counted += engine::Time::DeltaTime();
            ++frames;
            continue;
        }
        // This frame is not counted.
        const int fps = static_cast<int>(static_cast<float>(frames) / counted);
        shown.assign("FPS: ").append(std::to_string(fps));
        if (engine::Text* label = frameCounter.Get()) label->SetText(shown);
        counted = 0.0f;
        frames = 0;
    }
}
