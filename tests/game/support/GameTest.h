#pragma once

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/sdk/HeadlessQuenkit.h"
#include "engine/tween/TweenManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/BoostersRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/core/settings/LeaderboardRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/core/settings/StrategySettings.h"
#include "tests/support/EngineTest.h"

// EngineTest plus the game's services: an in-memory preferences store and a scriptable SDK,
// registered for the test and dropped after it (the SDK is ticked once per frame), and a
// tween manager. The game's global state is reset in one place, before and after each test.
class GameTest : public EngineTest {
protected:
    GameTest() {
        ResetGameState();
        GameServices::SetPrefs(&prefs);
        GameServices::SetSdk(&sdk);
    }
    ~GameTest() override { ResetGameState(); }

    // Every registered service (the platform's and the layers' upward ones) and every remote
    // settings group back to its default.
    static void ResetGameState() {
        GameServices::Reset();
        Brevanta::Monetization::AdRemoteSettings::config = {};
        Brevanta::Armory::ArmoryRemoteSettings::config = {};
        Brevanta::Base::BaseRemoteSettings::config = {};
        Brevanta::Armory::BoostersRemoteSettings::config = {};
        Brevanta::CardSystem::CardSystemRemoteSettings::config = {};
        Brevanta::Leaderboard::LeaderboardRemoteSettings::config = {};
        Brevanta::BattleGameplay::LevelRemoteSettings::config = {};
        Brevanta::Shop::ShopRemoteSettings::config = {};
        Brevanta::Skills::SkillsRemoteSettings::config = {};
        Brevanta::Strategy::StrategySettings::config = {};
    }

    engine::MemoryPrefsStore prefs;
    engine::HeadlessQuenkit sdk{1};
    engine::TweenManager tweens{frameLoop};
    engine::Subscription sdkTick = frameLoop.AddStep(
        engine::FramePhase::Update, engine::StepOrder::Components - 10, [this] { sdk.Tick(); });
};
