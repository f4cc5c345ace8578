#pragma once

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/sdk/HeadlessQuenkit.h"
#include "engine/tween/TweenManager.h"
#include "game/core/services/GameServices.h"
#include "tests/support/EngineTest.h"

// EngineTest plus the game's services: an in-memory preferences store and a scriptable SDK,
// registered for the test and dropped after it (the SDK is ticked once per frame), and a
// tween manager.
class GameTest : public EngineTest {
protected:
    GameTest() {
        GameServices::Reset();
        GameServices::SetPrefs(&prefs);
        GameServices::SetSdk(&sdk);
    }
    ~GameTest() override { GameServices::Reset(); }

    engine::MemoryPrefsStore prefs;
    engine::HeadlessQuenkit sdk{1};
    engine::TweenManager tweens{frameLoop};
    engine::Subscription sdkTick = frameLoop.AddStep(engine::FramePhase::Update, engine::StepOrder::Components - 10,
                                                     [this] { sdk.Tick(); });
};
