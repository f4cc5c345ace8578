/*
 * Checks the attack mode's lock status per level, its single unlock announcement, the saved battle
 * count behind guaranteed wins and environment access, the star draw, and the subscriptions made
 * by Init. The fixture puts one manager next to a loaded saved game. Tests write levels and counts
 * straight into the live record or the remote config, call the manager, then look at raised
 * events, the record and the stored JSON text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/BaseAttackedPopup.h"
#include "game/records/GameData.h"
#include "tests/game/modes/ModesServiceTest.h"

using namespace engine;

namespace {

class AttackBattleManagerTest : public ModesServiceTest {
protected:
    // Init is left to the tests that need it, so they can first put the saved level or a popup in
    // place.
    AttackBattleManagerTest() {
        attack = &TestScene().Spawn<AttackBattleManager>("AttackBattleManager");
        attack->attackShowUpLevel = 5;
        attack->attackUnlockLevel = 10;
    }
    AttackBattleManager* attack = nullptr;
};

} // namespace

TEST_F(AttackBattleManagerTest, LockStatusFollowsTheTotalLevelOneLevelEarly) {
    struct Case {
        int level;
        int pvpDuelOrder;
        LockStatus status;
    };
    // With order 0 the fixture's thresholds of 5 and 10 act one level early: 3 is hidden, 4
    // locked, 9 unlocked. With order 1 other levels apply: 39 is still hidden, 40 locked and 60
    // unlocked.
    const Case cases[] = {
        {0, 0, LockStatus::IsHidden}, {3, 0, LockStatus::IsHidden},  {4, 0, LockStatus::Locked},
        {8, 0, LockStatus::Locked},   {9, 0, LockStatus::Unlocked},  {39, 1, LockStatus::IsHidden},
        {40, 1, LockStatus::Locked},  {60, 1, LockStatus::Unlocked},
    };
    std::vector<LockStatus> raised;
    Subscription changes =
        attack->OnAttackLockStatusChanged.Subscribe([&](LockStatus s) { raised.push_back(s); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Brevanta::BattleGameplay::LevelRemoteSettings::config.pvpDuelOrder = c.pvpDuelOrder;
        attack->OnLevelUpdatedHandler(c.level);
        EXPECT_EQ(attack->LockStatusGetter(), c.status);
        // Stops the test before back() is called on an empty vector, which would be undefined.
        ASSERT_FALSE(raised.empty());
        EXPECT_EQ(raised.back(), c.status);
    }
    // Eight calls give eight events, so the event is raised even when the status repeats, as for
    // levels 0 and 3.
    EXPECT_EQ(raised.size(), std::size(cases));
}

TEST_F(AttackBattleManagerTest, TheUnlockMomentHappensOncePerSavedGame) {
    int unlocked = 0;
    Subscription once = attack->OnAttackModeUnlocked.Subscribe([&] { ++unlocked; });
    // Level 9 is one below attackUnlockLevel and already counts as unlocked, so Init raises the
    // event.
    data->GameData().totalLevelNumber = 9;
    data->SaveGameData();
    attack->Init();
    EXPECT_EQ(unlocked, 1);
    EXPECT_TRUE(attack->IsPendingToShowUnlockPopup);
    EXPECT_EQ(data->GameData().totalNumberOfAttackGameModeSessions, 0);
    EXPECT_NE(prefs.GetString("game_data")->find("\"totalNumberOfAttackGameModeSessions\":0"),
              std::string::npos);

    // The mode was unlocked at 9 already, so going to 10 must not announce it again.
    data->IncreaseTotalLevelNumber(); // raises OnLevelUpdated(10)
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(attack->LockStatusGetter(), LockStatus::Unlocked);
    EXPECT_TRUE(attack->IsAttackModeUnlocked());

    attack->ForceShowAttackModeUnlockPopup();
    EXPECT_FALSE(attack->IsPendingToShowUnlockPopup);
}

TEST_F(AttackBattleManagerTest, GuaranteedWinsAndEnvironmentAccessCountSavedAttackBattles) {
    AttackBattleManager::EnvironmentUnlockBattleAmountPair environment;
    environment.unlockBattlesAmount = 3;
    data->GameData().totalNumberOfAttackGameModeSessions = 2;
    // The number of guaranteed wins stays at its default here; the counts 2 and 10 must lie on
    // either side of it.
    EXPECT_TRUE(attack->IsWinGuaranteed());
    EXPECT_FALSE(environment.IsAccessible());
    data->GameData().totalNumberOfAttackGameModeSessions = 10;
    EXPECT_FALSE(attack->IsWinGuaranteed());
    EXPECT_TRUE(environment.IsAccessible());
}

TEST_F(AttackBattleManagerTest, EarnedStarsAreWholeNumbersDrawnInTheRange) {
    attack->winStartEarningRange = Vector2(3.0f, 5.0f);
    // A fixed seed makes the fifty draws the same in every run.
    Random::InitState(5);
    for (int i = 0; i < 50; ++i) {
        const int stars = attack->GetEarnedStars();
        EXPECT_GE(stars, 3);
        EXPECT_LE(stars, 5);
    }
    EXPECT_FLOAT_EQ(attack->revengeBattlesRewardMultiplier, 2.0f);
}

TEST_F(AttackBattleManagerTest, InitListensToTheBaseAttackedPopup) {
    SceneObject& popupObject = TestScene().CreateObjectWith<RectTransform>("BaseAttackedPopup", nullptr);
    CanvasGroup& group = popupObject.AddComponent<CanvasGroup>();
    BaseAttackedPopup& popup = popupObject.AddComponent<BaseAttackedPopup>();
    popup.canvasGroup = Handle<CanvasGroup>(&group);
    // The popup is already in the scene, so Init can find it and subscribe. A count of one on both
    // events shows that Init neither skipped nor doubled a subscription.
    attack->Init();
    EXPECT_EQ(popup.OnBaseAttackPopupShown.SubscriberCount(), 1u);
    EXPECT_EQ(data->OnLevelUpdated.SubscriberCount(), 1u);
}
