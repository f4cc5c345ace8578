/*
 * Surrounds each test with clean engine state. Construction resets the globals, installs the
 * device clock and loads an empty scene. TearDown then fails the test if the reported-exception
 * count is not zero, so ExpectReportedExceptions clears it after checking.
 */
#include "EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"

EngineTest::GlobalReset::GlobalReset() {
    engine::Application::Reset();
    engine::ResetReportedExceptions();
    engine::Random::InitState(12345);
}

EngineTest::EngineTest() {
    engine::DeviceClock::SetCurrent(&deviceClock);
    sceneManager.RegisterScene(TestSceneName, [](engine::Scene&) {});
    sceneManager.LoadScene(TestSceneName, engine::LoadSceneMode::Single);
}

EngineTest::~EngineTest() {
    // The clock is a member and dies after this body, so the global pointer must be cleared first.
    engine::DeviceClock::SetCurrent(nullptr);
}

void EngineTest::TearDown() {
    const int reported = engine::ReportedExceptionCount();
    if (reported != 0) {
        std::string errors;
        for (const auto& line : logCapture.Messages(engine::LogLevel::Error))
            errors += "\n  " + line;
        ADD_FAILURE() << reported << " unexpected exception(s) reported:" << errors;
    }
    engine::ResetReportedExceptions();
}

void EngineTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        frameLoop.Step(dt);
}

engine::Scene& EngineTest::TestScene() {
    engine::Scene* scene = sceneManager.GetSceneByName(TestSceneName);
    if (scene == nullptr) throw std::logic_error("TestScene is not loaded");
    return *scene;
}

void EngineTest::ExpectReportedExceptions(int count) {
    // EXPECT_EQ does not return on a mismatch, so the reset still runs and TearDown won't report
    // the same exceptions again.
    EXPECT_EQ(engine::ReportedExceptionCount(), count) << "reported exceptions";
    engine::ResetReportedExceptions();
}
