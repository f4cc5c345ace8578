#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/events/Signal.h"

namespace engine {

// Phases of one frame, in the order Step runs them. FixedUpdate runs once per fixed step
// that fits in the frame's scaled time (possibly zero times), before Update.
enum class FramePhase { FixedUpdate, Update, LateUpdate, EndOfFrame, Cleanup };

// Conventional step orders inside a phase; systems insert themselves between them.
namespace StepOrder {
inline constexpr int Physics = -100;     // FixedUpdate: integrate and deliver contacts
inline constexpr int Components = 0;     // the components' own callbacks
inline constexpr int Routines = 100;     // routines and tasks waiting on this phase
inline constexpr int Tweens = 200;       // Update: tweens advance after the routines
inline constexpr int Destruction = 1000; // Cleanup: free destroyed objects
} // namespace StepOrder

// Owns the clock and runs the frame. One FrameLoop is current at a time (the newest alive);
// the Time facade and the engine's systems reach it through Current().
class FrameLoop {
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    static constexpr float MaximumDeltaTime = 1.0f / 3.0f; // longest scaled frame simulated

    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop& Current(); // throws when none exists
    static FrameLoop* TryCurrent();

    // Runs one frame lasting realDeltaSeconds of unscaled time.
    void Step(float realDeltaSeconds);

    // Inserts a step into a phase. Steps of one phase run by ascending order, then by insertion.
    // An exception from a step is reported (engine/core/Exceptions.h) and the frame goes on.
    // A step added while its phase runs first runs the next time that phase runs; one removed
    // (the subscription dropped) while its phase runs is not called again, even in this pass.
    // The subscription may outlive the loop.
    [[nodiscard]] Subscription AddStep(FramePhase phase, int order, std::function<void()> step);

    // Time, in seconds. Inside a fixed step DeltaTime() is the fixed delta time.
    float DeltaTime() const;
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    float TimeSinceStart() const { return static_cast<float>(time); } // scaled
    float UnscaledTime() const { return static_cast<float>(unscaledTime); }
    float FixedTime() const { return static_cast<float>(fixedTime); }
    float FixedDeltaTime() const { return fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds);
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale); // negative is a contract error
    // Frames started so far: 0 before the first Step, 1 during and after the first.
    std::int64_t FrameCount() const { return frameCount; }
    // Fixed steps started so far.
    std::int64_t FixedStepCount() const { return fixedStepCount; }
    bool InFixedStep() const { return inFixedStep; }
    FramePhase CurrentPhase() const { return phase; }
    bool InFrame() const { return inFrame; }

    // Frame rate the game asks for; the real-time driver paces itself by it. When the loop has
    // none of its own (-1), Application::TargetFrameRate() counts; -1 there means 60.
    int TargetFrameRate() const;
    void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
    // TargetFrameRate() with the platform default resolved: always positive.
    int EffectiveTargetFrameRate() const;

private:
    class StepTable;
    void RunPhase(FramePhase which);

    std::shared_ptr<StepTable> steps; // shared so subscriptions can outlive the loop
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    // Summed in double: a float clock loses whole milliseconds after a few hours.
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float fixedAccumulator = 0.0f;
    float fixedDeltaTime = DefaultFixedDeltaTime;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    bool inFrame = false;
    FramePhase phase = FramePhase::Cleanup;
    FrameLoop* previous = nullptr;
};

// Static view of the current frame loop's clock, for game code.
class Time {
public:
    static float DeltaTime() { return FrameLoop::Current().DeltaTime(); }
    static float UnscaledDeltaTime() { return FrameLoop::Current().UnscaledDeltaTime(); }
    static float TimeSinceStart() { return FrameLoop::Current().TimeSinceStart(); }
    static float UnscaledTime() { return FrameLoop::Current().UnscaledTime(); }
    static float FixedDeltaTime() { return FrameLoop::Current().FixedDeltaTime(); }
    static float FixedTime() { return FrameLoop::Current().FixedTime(); }
    static bool InFixedTimeStep() { return FrameLoop::Current().InFixedStep(); }
    static float TimeScale() { return FrameLoop::Current().TimeScale(); }
    static void SetTimeScale(float scale) { FrameLoop::Current().SetTimeScale(scale); }
    static std::int64_t FrameCount() { return FrameLoop::Current().FrameCount(); }
    static int TargetFrameRate() { return FrameLoop::Current().TargetFrameRate(); }
};

} // namespace engine
