// The game run in-process with the autoplay: the enemy's fire as its lines show it, and a player
// who never fires, whose turret the onboarding battle's enemies shoot down.
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameRunner.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/BattleManager.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/save/DataManager.h"
#include "game/home/flow/GameManager.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "tests/support/TempDir.h"

using Modules::Home::Scripts::Managers::GameManager;

namespace {

// One autoplay round on the save folder; its printed lines.
std::vector<std::string> PlayRound(const TempDir& save) {
    RunnerOptions options;
    options.fast = true;
    options.autoplay = true;
    options.frames = 20000;
    options.seed = 3;
    options.saveDir = save.Path().string();
    testing::internal::CaptureStdout();
    {
        GameRunner runner(options);
        const engine::Status booted = runner.Boot();
        EXPECT_TRUE(booted.Ok()) << booted.ErrorMessage();
        if (booted.Ok()) runner.Run();
        EXPECT_FALSE(runner.AutoplayFailed());
    }
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);)
        lines.push_back(line);
    return lines;
}

std::size_t Count(const std::vector<std::string>& lines, const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) ++n;
    return n;
}

} // namespace

TEST(EnemyFireRun, TheAutoplayPrintsEveryRocketLaunchedAndShotDownAndEveryHitWithTheHealthLeft) {
    TempDir save;
    const std::vector<std::string> onboarding = PlayRound(save);
    const std::vector<std::string> next = PlayRound(save); // the next mission: boats launch rockets
    for (const auto* lines : {&onboarding, &next})
        EXPECT_EQ(Count(*lines, "flak: autoplay: back home after a won battle; done"), 1u);
    EXPECT_GE(Count(next, "flak: autoplay: enemy rocket launched"), 1u);
    EXPECT_GE(Count(next, "flak: autoplay: enemy rocket shot down"), 1u);
    // Each hit names its damage and the health left, which falls hit by hit.
    float health = 1e9f;
    std::size_t hits = 0;
    for (const auto* lines : {&onboarding, &next}) {
        health = 1e9f;
        for (const std::string& line : *lines) {
            float damage = 0.0f, left = 0.0f;
            if (std::sscanf(line.c_str(), "flak: autoplay: turret hit for %f, health %f", &damage, &left) !=
                2)
                continue;
            ++hits;
            EXPECT_GT(damage, 0.0f);
            EXPECT_LT(left, health);
            health = left;
        }
    }
    EXPECT_GT(hits, 0u);
}

TEST(EnemyFireRun, ATurretThatNeverFiresIsShotDownAndTheGameGoesHomeWithNothingPaid) {
    TempDir save; // a new player: the game starts the onboarding battle by itself
    RunnerOptions options;
    options.fast = true;
    options.autoplay = true; // follows the game into the battle and taps the end screen's way on
    options.frames = 60000;
    options.seed = 7;
    options.saveDir = save.Path().string();
    GameRunner runner(options);
    const engine::Status booted = runner.Boot();
    ASSERT_TRUE(booted.Ok()) << booted.ErrorMessage();

    int hits = 0;
    float lastHealth = -1.0f;
    std::optional<float> diedAt;
    std::optional<float> endedAt;
    std::optional<BattleResult> result;
    std::optional<int> coinsAtStart;
    std::optional<int> coinsAtHome;
    bool home = false;
    engine::SubscriptionSet events;
    events += BattleEvents::TurretHit().Subscribe([&](float, float health) {
        ++hits;
        lastHealth = health;
        if (health <= 0.0f && !diedAt) diedAt = engine::Time::TimeSinceStart();
    });
    events += BattleEvents::BattleEnded().Subscribe([&](GameplayType, BattleResult ended) {
        result = ended;
        endedAt = engine::Time::TimeSinceStart();
    });
    engine::Subscription homeAfterBattle;
    bool subscribedHome = false;
    runner.SetFrameHook([&](const engine::SceneManager&, int) {
        if (GameManager* game = GameManager::Instance(); game != nullptr && !subscribedHome) {
            subscribedHome = true;
            homeAfterBattle = game->OnOpenHomeAfterBattle.Subscribe([&] {
                home = true;
                if (const DataManager* data = DataManager::Instance()) coinsAtHome = data->GetCoinsAmount();
            });
        }
        const BattleManager* battle = BattleManager::Instance();
        if (battle != nullptr && battle->IsGameStarted()) {
            if (!coinsAtStart)
                if (const DataManager* data = DataManager::Instance()) coinsAtStart = data->GetCoinsAmount();
            // The autopilot holds the fire button down; the turret's guns are switched off.
            if (const BattleGunSystemManager* turret = BattleGunSystemManager::Instance())
                if (WeaponXYRotationWrapper* model = turret->SystemWeaponWrapper())
                    for (const engine::Handle<Weapon>& handle : model->WrappedWeapons())
                        if (Weapon* weapon = handle.Get()) weapon->Owner().SetActive(false);
        }
        return true;
    });
    runner.Run();
    homeAfterBattle.Reset();

    EXPECT_GT(hits, 0);
    EXPECT_LE(lastHealth, 0.0f);
    ASSERT_TRUE(diedAt.has_value());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, BattleResult::Lost);
    ASSERT_TRUE(endedAt.has_value());
    EXPECT_NEAR(*endedAt - *diedAt, BattleGunSystemManager::LevelFailedDelay, 0.1f);
    EXPECT_TRUE(home);
    ASSERT_TRUE(coinsAtStart.has_value());
    ASSERT_TRUE(coinsAtHome.has_value());
    EXPECT_EQ(*coinsAtHome, *coinsAtStart); // a lost defence battle pays nothing
    EXPECT_TRUE(runner.AutoplayFailed());   // the autoplay round counts the loss as a failure
}
