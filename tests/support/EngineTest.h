#pragma once

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/FrameLoop.h"

// A fresh engine per test: a frame loop driven by Step (a manual clock), a SceneManager with
// its routine scheduler, an empty active scene "TestScene", a manual device clock, and the log
// captured. Application state, the global random seed and the reported-exception count are
// reset. At teardown the test fails if an exception was reported that the test did not
// consume with ExpectReportedExceptions.
//
// Routines and tasks still running when the test body ends are destroyed at teardown, after
// the body's locals: one that points to locals must end or be stopped inside the test.
//
// Derived fixtures add their own systems as members; being built after these, they find
// FrameLoop::Current() and SceneManager::Current() here and are destroyed first.
class EngineTest : public ::testing::Test {
public:
    static constexpr const char* TestSceneName = "TestScene";

protected:
    EngineTest();
    ~EngineTest() override;
    void TearDown() override;

    // Runs frames of dt seconds of unscaled time each.
    void Step(int frames, float dt = 1.0f / 60);
    engine::Scene& TestScene();

    // Checks that exactly count exceptions were reported since the last check, and consumes them.
    void ExpectReportedExceptions(int count);

    // Resets the process-wide state before the members below are built.
    struct GlobalReset {
        GlobalReset();
    };

    GlobalReset globalReset;
    engine::LogCapture logCapture;
    engine::ManualDeviceClock deviceClock;
    engine::FrameLoop frameLoop;
    engine::SceneManager sceneManager{frameLoop};
};
