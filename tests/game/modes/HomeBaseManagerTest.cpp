/*
 * Checks when the home base falls as defence battles add up, what holds the fall back, which items
 * are saved as unlocked, and how the popup announces an attack. The fixture joins a home manager,
 * one base, an attack manager and a popup over one saved game. Tests raise the battle counts in
 * the record and then call InitHomeBase, which decides from them whether the base is destroyed and
 * stores where the next countdown starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/BaseAttackedPopup.h"
#include "game/modes/HomeBaseController.h"
#include "game/modes/HomeBaseItemController.h"
#include "game/modes/HomeBaseManager.h"
#include "game/records/GameData.h"
#include "tests/game/modes/ModesServiceTest.h"

using namespace engine;

namespace {

class HomeBaseManagerTest : public ModesServiceTest {
protected:
    HomeBaseManagerTest() {
        // Must be on for the destruction tests, because without the attack mode InitHomeBase just
        // hides the base.
        Brevanta::BattleGameplay::LevelRemoteSettings::config.pvpModeAvailable = true;
        home = &TestScene().Spawn<HomeBaseManager>("HomeBaseManager");
        base = &TestScene().Spawn<HomeBaseController>("HomeBase");
        home->currentHomeBaseController = Handle<HomeBaseController>(base);
        attack = &TestScene().Spawn<AttackBattleManager>("AttackBattleManager");
        attack->attackUnlockLevel = 10;
        attack->numberOfGuaranteedWins = 2;

        SceneObject& popupObject = TestScene().CreateObjectWith<RectTransform>("BaseAttackedPopup", nullptr);
        CanvasGroup& group = popupObject.AddComponent<CanvasGroup>();
        popup = &popupObject.AddComponent<BaseAttackedPopup>();
        popup->canvasGroup = Handle<CanvasGroup>(&group);
    }

    // Items must be added before InitHomeBase, which looks through the base's list. Their order
    // there is also the order of the saved guids and of the listed types.
    HomeBaseItemController& AddItem(const char* guid, EnemyTypes type, bool byDefault) {
        HomeBaseItemController& item = TestScene().Spawn<HomeBaseItemController>(guid);
        item.guidStr = guid;
        item.aircraftType = type;
        item.isUnlockedByDefault = byDefault;
        base->homeBaseItemControllers.push_back(Handle<HomeBaseItemController>(&item));
        return item;
    }
    // Level 10 meets attackUnlockLevel, and 5 sessions lie beyond the 2 guaranteed wins, so
    // nothing holds back the fall of the base.
    void UnlockAttackModeWithoutProtection() {
        data->GameData().totalLevelNumber = 10;
        data->GameData().totalNumberOfAttackGameModeSessions = 5;
    }
    // Adds to the count instead of setting it, so calls within a test build up: 2 and then 1 give
    // 3.
    void PlayDefenceBattles(int count) { data->GameData().totalNumberOfDefenceGameModeSessions += count; }

    HomeBaseManager* home = nullptr;
    HomeBaseController* base = nullptr;
    AttackBattleManager* attack = nullptr;
    BaseAttackedPopup* popup = nullptr;
};

} // namespace

TEST_F(HomeBaseManagerTest, TheBaseFallsAtTheThirdDefenceBattleAfterTheCountdownRestartsWithThresholdTwo) {
    home->minMaxDefenceSessionsToWaitBeforeDestroying = Vector2(2.5f, 2.5f); // halves go to the even 2
    UnlockAttackModeWithoutProtection();
    // Two battles against a threshold of 2 leave the base standing; the third brings it down.
    PlayDefenceBattles(2);
    home->InitHomeBase();
    EXPECT_FALSE(home->IsCurrentBaseDestroyed());
    PlayDefenceBattles(1);
    home->InitHomeBase();
    EXPECT_TRUE(home->IsCurrentBaseDestroyed());
    EXPECT_EQ(home->HomeBaseData().numberOfAttacksOnBase, 1);
    // The fall stores the current count, 3, so the next countdown runs from there and not from
    // zero.
    EXPECT_EQ(home->HomeBaseData().previousTotalNumberOfDefenceGameModeSessions, 3);
    EXPECT_TRUE(popup->planedForShowing);
    EXPECT_NE(prefs.GetString("game_data")->find("\"isBaseDestroyed\":true"), std::string::npos);
}

TEST_F(HomeBaseManagerTest, ThresholdOfThreeAndAHalfWaitsForTheFifthBattle) {
    // Taken with the 2.5 that becomes 2, this pins rounding of halves to the even neighbour.
    // Rounding halves up would make that threshold 3 and move the fall by one battle.
    home->minMaxDefenceSessionsToWaitBeforeDestroying = Vector2(3.5f, 3.5f); // rounds to 4
    UnlockAttackModeWithoutProtection();
    PlayDefenceBattles(4);
    home->InitHomeBase();
    EXPECT_FALSE(home->IsCurrentBaseDestroyed());
    PlayDefenceBattles(1);
    home->InitHomeBase();
    EXPECT_TRUE(home->IsCurrentBaseDestroyed());
}

TEST_F(HomeBaseManagerTest, ProtectedWinsKeepTheBaseAndMoveTheCountdownButALostAttackStillDestroysIt) {
    home->minMaxDefenceSessionsToWaitBeforeDestroying = Vector2(1.0f, 1.0f);
    data->GameData().totalLevelNumber = 10;
    data->GameData().totalNumberOfAttackGameModeSessions = 0; // wins still guaranteed
    // Seven battles are well past the threshold of 1, so the guaranteed wins alone keep the base
    // standing here.
    PlayDefenceBattles(7);
    home->InitHomeBase();
    EXPECT_FALSE(home->IsCurrentBaseDestroyed());
    // The start of the countdown moves to 7, so battles fought under protection do not count
    // against the base later.
    EXPECT_EQ(home->HomeBaseData().previousTotalNumberOfDefenceGameModeSessions, 7);

    // A direct call skips both the threshold and the protection.
    home->DestroyBase();
    EXPECT_TRUE(home->IsCurrentBaseDestroyed());
}

TEST_F(HomeBaseManagerTest, WithoutTheAttackModeTheBaseIsOnlyHidden) {
    Brevanta::BattleGameplay::LevelRemoteSettings::config.pvpModeAvailable = false;
    // This item would be saved as unlocked if InitHomeBase went on past hiding the base, so the
    // empty list below shows that it stops first. The attack time stays at 0 for the same reason.
    AddItem("a", EnemyTypes::Helicopter, true);
    home->InitHomeBase();
    EXPECT_FALSE(base->Owner().ActiveSelf());
    EXPECT_DOUBLE_EQ(home->HomeBaseData().previousAttackTime, 0.0);
    EXPECT_TRUE(home->HomeBaseData().unlockedBaseItemGuids.empty());
}

TEST_F(HomeBaseManagerTest, DefaultUnlockedItemsAreSavedOnceAndListedWithDuplicateTypes) {
    AddItem("11111111-aaaa", EnemyTypes::FighterJet, true);
    AddItem("22222222-bbbb", EnemyTypes::Helicopter, false);
    AddItem("33333333-cccc", EnemyTypes::FighterJet, true);
    home->InitHomeBase();
    // The second call must find the guids already saved and not add them again.
    home->InitHomeBase();
    EXPECT_EQ(home->HomeBaseData().unlockedBaseItemGuids,
              (std::vector<std::string>{"11111111-aaaa", "33333333-cccc"}));
    // The list holds one entry per unlocked item, so two jets give the type twice; the locked
    // helicopter is left out.
    EXPECT_EQ(base->GetUnlockedAircraftsListOfTypes(),
              (std::vector<EnemyTypes>{EnemyTypes::FighterJet, EnemyTypes::FighterJet}));
    EXPECT_EQ(home->GetRepairPrice(), 400);
    EXPECT_GT(home->HomeBaseData().previousAttackTime, 0.0);
}

TEST_F(HomeBaseManagerTest, TheAttackedPopupClearsItsPlanRaisesItsEventAndFadesIn) {
    int shown = 0;
    Subscription onShown = popup->OnBaseAttackPopupShown.Subscribe([&] {
        // Checked inside the handler because the order matters: the plan has to be cleared before
        // the event is raised, or a listener would still see the popup as waiting.
        EXPECT_FALSE(popup->planedForShowing);
        ++shown;
    });
    home->DestroyBase();
    ASSERT_TRUE(popup->planedForShowing);
    popup->ShowPopup();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(popup->Owner().ActiveSelf());
    // The fade is still running after 12 steps and complete after 26 in all.
    Step(12);
    EXPECT_LT(popup->canvasGroup.Get()->Alpha(), 1.0f);
    Step(14);
    EXPECT_FLOAT_EQ(popup->canvasGroup.Get()->Alpha(), 1.0f);
    // No step follows, so the popup has to be inactive as soon as the call returns.
    popup->ClosePopup(true);
    EXPECT_FALSE(popup->Owner().ActiveSelf());
}
