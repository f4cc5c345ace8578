#include "engine/time/FrameDriver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Application.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SleepSeconds(double seconds) {
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Longest real frame fed to the loop in paced mode, so a debugger pause does not turn into
// one enormous frame (the loop also caps scaled time by itself).
constexpr double MaxPacedFrame = 0.25;
} // namespace

std::int64_t RunFrames(FrameLoop& loop, const RunOptions& options) {
    const auto now = options.now ? options.now : std::function<double()>(SteadySeconds);
    const auto sleep = options.sleep ? options.sleep : std::function<void(double)>(SleepSeconds);
    double loopSeconds = 0.0; // unscaled time fed to the loop by this call
    std::int64_t frames = 0;
    double last = options.fast ? 0.0 : now();

    auto shouldStop = [&] {
        if (options.maxFrames >= 0 && frames >= options.maxFrames) return true;
        // A small leeway: float frame times that should sum to the limit still stop there.
        if (options.maxLoopSeconds >= 0.0 && loopSeconds + 1e-6 >= options.maxLoopSeconds) return true;
        if (options.stopOnQuit && Application::IsQuitRequested()) return true;
        if (options.stopWhen && options.stopWhen()) return true;
        return false;
    };

    while (!shouldStop()) {
        const double frameLength = 1.0 / loop.EffectiveTargetFrameRate();
        float dt = static_cast<float>(frameLength);
        if (!options.fast) {
            // Sleep away what is left of this frame's share, then measure what really passed.
            const double elapsed = now() - last;
            if (elapsed < frameLength) sleep(frameLength - elapsed);
            const double current = now();
            dt = static_cast<float>(std::clamp(current - last, 0.0, MaxPacedFrame));
            last = current;
        }
        loop.Step(dt);
        loopSeconds += dt;
        ++frames;
        if (options.afterFrame) options.afterFrame();
    }
    return frames;
}

} // namespace engine
