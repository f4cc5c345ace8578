// The game run in-process as a player who never fires: the onboarding battle's enemies shoot the
// turret down, the battle is lost 2 s later and the game goes home with nothing paid.
#include <optional>
#include <string>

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

TEST(EnemyFireLoss, ATurretThatNeverFiresIsShotDownAndTheGameGoesHomeWithNothingPaid) {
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
