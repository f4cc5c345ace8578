/*
 * Drives one strategy building from locked, through the timed first build, to its levels, and
 * checks the record it saves as well as its state in memory. The fixture spawns a data manager, a
 * strategy manager and an Airport building and joins them, but leaves Initialize() to the tests,
 * so that a test can first seed a save or change the config. Saved() parses the text stored under
 * "strategy_data", so an expectation on it shows that a change reached the store. Timed tests move
 * the device clock and the frames together through PassSeconds().
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/json/JsonSerializer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/save/DataManager.h"
#include "game/strategy/Building.h"
#include "game/strategy/BuildingPopup.h"
#include "game/strategy/StrategyManager.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

class BuildingTest : public GameTest {
protected:
    BuildingTest() {
        // The data manager has to exist first: creating the strategy manager already loads the
        // strategy record, or saves a new one.
        data = &TestScene().Spawn<DataManager>("DataManager");
        manager = &TestScene().Spawn<StrategyManager>("StrategyManager");
        config = std::make_shared<BuildingConfig>();
        config->buildingType = StrategyBuildingType::Airport;
        config->numeratedBuilding = false;
        config->unlockDurationSeconds = 10;
        // Three levels, so the highest index is 2. The first number is the upgrade time in seconds
        // from that level: leaving level 0 takes 30.
        config->buildingUpgrades = {{30, 0.0f}, {60, 0.0f}, {90, 0.0f}};
        building = &TestScene().Spawn<Building>("Airport");
        building->buildingConfig = config;
        manager->buildings = {Handle<Building>(building)};
    }

    // Needs the key to be in the store already. The returned reference points into the stored
    // member, which the next call overwrites, so copy a value that must outlive it.
    const BuildingData& Saved() {
        stored = FromJsonText<StrategyData>(*prefs.GetString("strategy_data")).Value();
        return stored.airport_data;
    }
    // The device clock moves and the frames run for the same seconds.
    void PassSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            deviceClock.AdvanceSeconds(1);
            // Ten frames of 0.1 s make up the second just added to the clock. Going second by
            // second lets a running timer see the time pass, not one jump.
            Step(10, 0.1f);
        }
    }

    DataManager* data = nullptr;
    StrategyManager* manager = nullptr;
    std::shared_ptr<BuildingConfig> config;
    Building* building = nullptr;
    StrategyData stored;
};

} // namespace

TEST_F(BuildingTest, NamesAndIdsFollowTheTypeTablesWithTheNumberOfNumberedBuildings) {
    struct Case {
        StrategyBuildingType type;
        bool numbered;
        int number;
        const char* id;
        const char* name;
        bool factory;
    };
    // A numbered building gets its number in both texts: number 2 gives "energyFactory_2" and
    // "Wind Farm 2". The last row casts 12, which the type tables do not know, and expects empty
    // texts.
    const Case cases[] = {
        {StrategyBuildingType::CommandCenter, false, 0, "commandCenter", "Command Center", false},
        {StrategyBuildingType::EnergyFactory, true, 2, "energyFactory_2", "Wind Farm 2", true},
        {StrategyBuildingType::OilPlatform, false, 0, "oilPlatform", "Oil Platform", true},
        {StrategyBuildingType::Shop, false, 0, "shopBuilding", "Shop", false},
        {StrategyBuildingType::Armory, true, 1, "armoryBuilding_1", "Armory 1", false},
        {static_cast<StrategyBuildingType>(12), false, 0, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BuildingConfig named;
        named.buildingType = c.type;
        named.numeratedBuilding = c.numbered;
        named.Number = c.number;
        EXPECT_EQ(named.GetBuildingID(), c.id);
        EXPECT_EQ(named.GetBuildingName(), c.name);
        EXPECT_EQ(named.IsFactory(), c.factory);
    }
}

TEST_F(BuildingTest, UpgradeAndReduceLevelSaveTheRecordAndRaiseTheUpgradedEvent) {
    manager->Initialize();
    int upgraded = 0;
    int relayed = 0;
    Subscription own = building->OnBuildingUpgraded.Subscribe([&](Building&) { ++upgraded; });
    Subscription relay = manager->OnBuildingUpgraded.Subscribe([&](Building&) { ++relayed; });

    building->Upgrade();
    building->Upgrade();
    building->Upgrade(); // past the last configured level: no upper check
    EXPECT_EQ(Saved().currentLevel, 3);
    EXPECT_EQ(data->GetStrategyData().airport_data.currentLevel, 3);

    // Level 3 reaches 0 after three calls and stays there for the other two. Those two still raise
    // the event, so 3 upgrades + 5 reductions give 8 on the building and 8 through the manager.
    for (int i = 0; i < 5; ++i)
        building->ReduceLevel();
    EXPECT_EQ(Saved().currentLevel, 0);
    EXPECT_EQ(upgraded, 8);
    EXPECT_EQ(relayed, 8);
}

TEST_F(BuildingTest, UnlockSavesTheFlagAndLeavesTheLockedState) {
    manager->Initialize();
    ASSERT_EQ(building->buildingState, BuildingState::locked);
    std::vector<bool> stateChanges;
    Subscription changes =
        building->OnBuildingStateUpdated.Subscribe([&](bool first) { stateChanges.push_back(first); });
    building->Unlock(true);
    EXPECT_TRUE(Saved().isUnlocked);
    EXPECT_EQ(building->buildingState, BuildingState::readyToBuild);
    // One change is raised, and it carries the same true that was passed to Unlock().
    EXPECT_EQ(stateChanges, std::vector<bool>{true});
}

TEST_F(BuildingTest, FirstBuildRunsForTheUnlockDurationOnTheWallClockAndThenBuilds) {
    manager->Initialize();
    building->Unlock(false);
    std::vector<int> readings;
    Subscription timer =
        building->OnTimerUpdated.Subscribe([&](const TimeLeftData& t) { readings.push_back(t.seconds); });
    int upgraded = 0;
    Subscription built = building->OnBuildingUpgraded.Subscribe([&](Building&) { ++upgraded; });

    building->StartFirstBuildProcess();
    EXPECT_TRUE(Saved().isBuildTimerWorking);
    // No second has passed yet, so the saved start is the test clock's initial time.
    EXPECT_EQ(Saved().timerStartDateTime, "2024-01-01 00:00:00");
    EXPECT_EQ(building->buildingState, BuildingState::timer);
    EXPECT_TRUE(building->HasRunningTimer());

    // The build takes 10 s. Checking after 9 and again after 11 leaves a second on each side, so
    // the result does not hang on the exact frame that notices the end.
    PassSeconds(9);
    EXPECT_EQ(upgraded, 0);
    EXPECT_FALSE(Saved().isBuilt);
    PassSeconds(2);
    // Finishing the first build raises the upgraded event too, exactly once.
    EXPECT_EQ(upgraded, 1);
    EXPECT_TRUE(Saved().isBuilt);
    EXPECT_FALSE(Saved().isBuildTimerWorking);
    EXPECT_FALSE(building->HasRunningTimer());
    EXPECT_EQ(building->buildingState, BuildingState::upgrade);
    ASSERT_GE(readings.size(), 3u);
    // The first reading is the full duration, before any of it has run down.
    EXPECT_EQ(readings.front(), 10);
    EXPECT_EQ(building->currentTimerData.seconds, 0);
    EXPECT_FALSE(building->currentTimerData.isTimeLeft);
}

TEST_F(BuildingTest, ForceFinishingTheTimersCompletesThemAtOnce) {
    manager->Initialize();
    building->Unlock(false);
    building->StartFirstBuildProcess();
    building->ForceFinishBuildTimer();
    EXPECT_TRUE(Saved().isBuilt);
    EXPECT_FALSE(Saved().isBuildTimerWorking);
    EXPECT_FALSE(building->HasRunningTimer());

    building->StartUpgradeProcess();
    EXPECT_TRUE(Saved().isUpgradeTimerWorking);
    building->ForceFinishUpgradeTimer();
    EXPECT_FALSE(Saved().isUpgradeTimerWorking);
    EXPECT_EQ(Saved().currentLevel, 1);
    // 40 s is longer than the 30 s upgrade just cut short, so a timer still running would finish
    // here and lift the level to 2.
    PassSeconds(40); // the stopped timer never fires again
    EXPECT_EQ(Saved().currentLevel, 1);
}

TEST_F(BuildingTest, ATimerThatRanOutWhileTheGameWasClosedCompletesAtInitialisation) {
    StrategyData saved;
    saved.airport_data.isUnlocked = true;
    saved.airport_data.isBuilt = true;
    saved.airport_data.isUpgradeTimerWorking = true;
    saved.airport_data.timerStartDateTime = "2023-12-31 23:59:00"; // 60 s ago; level 0 takes 30 s
    // The record must be in place before Initialize(), which is where the overdue timer is
    // noticed. The 60 s that have passed cover the 30 s needed, and exactly one level is gained.
    data->SaveStrategyData(saved);

    manager->Initialize();
    EXPECT_EQ(building->buildingData.currentLevel, 1);
    EXPECT_FALSE(Saved().isUpgradeTimerWorking);
    EXPECT_EQ(Saved().currentLevel, 1);
}

TEST_F(BuildingTest, MaxLevelOfABuildingWithoutConfiguredLevelsStaysAtLevelZero) {
    // The building shares this config object, so clearing it here reaches the building. With no
    // levels, count minus one would be -1; the level must stay 0 while the building still becomes
    // built.
    config->buildingUpgrades.clear();
    manager->Initialize();
    building->SetMaxLevel();
    EXPECT_EQ(Saved().currentLevel, 0);
    EXPECT_TRUE(Saved().isBuilt);
}

TEST_F(BuildingTest, ClosingThePopupHidesItAndStopsFollowingTheBuilding) {
    manager->Initialize();
    SceneObject& popupObject = TestScene().CreateObjectWith<RectTransform>("BuildingPopup", nullptr);
    CanvasGroup& group = popupObject.AddComponent<CanvasGroup>();
    BuildingPopup& popup = popupObject.AddComponent<BuildingPopup>();
    popup.canvasGroup = Handle<CanvasGroup>(&group);

    popup.OpenBuildingPopup(*building);
    EXPECT_TRUE(popup.isPopupOpened);
    EXPECT_TRUE(popupObject.ActiveSelf());
    EXPECT_EQ(building->OnBuildingUpgraded.SubscriberCount(), 1u);

    // With false the popup is hidden by the time the call returns; no frame is stepped before the
    // checks.
    popup.ClosePopup(false);
    EXPECT_FALSE(popup.isPopupOpened);
    EXPECT_FALSE(popupObject.ActiveSelf());
    // The count falls from 1 to 0, so the popup was the sole subscriber: the manager's relay does
    // not appear in this count, even after Initialize().
    EXPECT_EQ(building->OnBuildingUpgraded.SubscriberCount(), 0u);
}

TEST_F(BuildingTest, BuildAndUpgradeAreReportedToAnalyticsButDebugLevelChangesAreNot) {
    TestScene().Spawn<AnalyticEventsManager>("Analytics");
    manager->Initialize();
    building->Unlock(false);
    building->Build(false);
    building->Upgrade();
    building->ReduceLevel();
    building->SetMaxLevel();
    std::vector<std::string> names;
    // The SDK's log is filtered down to custom events, so records of another kind cannot disturb
    // the comparison, which also fixes the order.
    for (const AnalyticsRecord& record : sdk.AnalyticsEvents())
        if (record.kind == AnalyticsKind::CustomEvent) names.push_back(record.name);
    EXPECT_EQ(names, (std::vector<std::string>{"buildingBuild", "buildingUpgrade"}));
}
