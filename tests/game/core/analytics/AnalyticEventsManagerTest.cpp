/*
 * Checks what AnalyticEventsManager hands to the SDK: a test calls a manager living in the test
 * scene, then reads the resulting record from sdk.AnalyticsEvents(). That list grows with each
 * send during a test, so the table-driven tests look at its last entry and the others at fixed
 * positions. Expected records come from Custom(), and the frame number is cleared before whole
 * records are compared, so that only the content decides.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/strategy/Building.h"
#include "tests/game/support/GameTest.h"

using engine::AnalyticsKind;
using engine::AnalyticsRecord;
using engine::EventProperties;

namespace {

// The base fixture is built first, so the scene is there when the member initializer spawns the
// manager. The scene owns the manager; the fixture keeps only a reference.
class AnalyticEvents : public GameTest {
protected:
    AnalyticEventsManager& manager = TestScene().Spawn<AnalyticEventsManager>("AnalyticEventsManager");
};

// Builds the record a custom event should produce. Fields not set here, such as the frame, keep
// their defaults and still take part in the comparison.
AnalyticsRecord Custom(std::string name, EventProperties properties) {
    AnalyticsRecord record;
    record.name = std::move(name);
    record.properties = std::move(properties);
    // Gives the optional a value, unlike the benchmark event, whose eventType has to stay unset.
    record.eventType = "";
    return record;
}

} // namespace

TEST_F(AnalyticEvents, CustomEventsCarryTheirNamesAndPropertiesInOrder) {
    struct Case {
        const char* what;
        std::function<void(AnalyticEventsManager&)> send;
        AnalyticsRecord expected;
    };
    // Card events take the event name as an argument, while the other calls supply a fixed one.
    // The upgrade case uses level 0 to show that a zero is sent like any other number.
    const Case cases[] = {
        {"equip", [](auto& m) { m.CardEquipEvent("GunEquip", "Vulcan"); },
         Custom("GunEquip", {{"cardName", std::string("Vulcan")}})},
        {"trial equip", [](auto& m) { m.CardEquipEvent("DroneEquipTrial", "Hornet"); },
         Custom("DroneEquipTrial", {{"cardName", std::string("Hornet")}})},
        {"purchase", [](auto& m) { m.CardPurchaseEvent("MissilePurchase", "Stinger"); },
         Custom("MissilePurchase", {{"cardName", std::string("Stinger")}})},
        {"upgrade", [](auto& m) { m.CardUpgradeEvent("Vulcan", 0); },
         Custom("cardUpgrade", {{"cardName", std::string("Vulcan")}, {"upgradeLevel", 0}})},
        {"tutorial", [](auto& m) { m.TutorialStepCompleteEvent(4); },
         Custom("tutorialStepCompleted", {{"stepIndex", 4}})},
        {"attack started", [](auto& m) { m.EnemyAttackStartedEvent(2); },
         Custom("enemyAttackStarted", {{"attackIndex", 2}})},
        {"attack claimed", [](auto& m) { m.EnemyAttackClaimedEvent(3); },
         Custom("enemyAttackClaimed", {{"attackIndex", 3}})},
        {"quest", [](auto& m) { m.QuestCollectedEvent(11); }, Custom("questCollected", {{"questIndex", 11}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One call has to add exactly one record. The assertion also stops the test before back()
        // could be used on a list that got nothing.
        const std::size_t before = sdk.AnalyticsEvents().size();
        c.send(manager);
        ASSERT_EQ(sdk.AnalyticsEvents().size(), before + 1);
        // A copy, so clearing the frame leaves the SDK's own log as it was.
        AnalyticsRecord sent = sdk.AnalyticsEvents().back();
        sent.frame = 0;
        EXPECT_EQ(sent, c.expected);
    }
}

TEST_F(AnalyticEvents, BuildingEventsNameTheBuildingAndTheLevelItReaches) {
    Building& building = TestScene().Spawn<Building>("OilFactory");
    auto config = std::make_shared<BuildingConfig>();
    config->buildingType = StrategyBuildingType::OilFactory;
    config->numeratedBuilding = false;
    building.buildingConfig = config;
    // The events report the level being reached, not the present one: a currentLevel of 2 is
    // expected as upgradeLevel 3.
    building.buildingData.currentLevel = 2;
    // Taken from the config rather than spelled out, so the test follows whatever name the config
    // yields. An empty one would make the comparisons below prove little.
    const std::string name = config->GetBuildingName();
    ASSERT_FALSE(name.empty());

    struct Case {
        const char* what;
        std::function<void(AnalyticEventsManager&)> send;
        AnalyticsRecord expected;
    };
    // The speedup sends its amount as the text "4", whereas upgradeLevel stays a number; changing
    // either type breaks the match.
    const Case cases[] = {
        {"build", [&](auto& m) { m.BuildingBuildEvent(building); },
         Custom("buildingBuild", {{"buildingName", name}})},
        {"upgrade", [&](auto& m) { m.BuildingUpgradeEvent(building); },
         Custom("buildingUpgrade", {{"buildingName", name}, {"upgradeLevel", 3}})},
        {"finish now", [&](auto& m) { m.FinishNowUsedEvent(building); },
         Custom("finishNow", {{"buildingName", name}, {"upgradeLevel", 3}})},
        {"speedup", [&](auto& m) { m.SpeedupUsedEvent(building, SpeedupType::fiveMin, 4); },
         Custom("speedupUsed", {{"speedupType", std::string("fiveMin")},
                                {"useAmount", std::string("4")},
                                {"buildingName", name},
                                {"upgradeLevel", 3}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.send(manager);
        // The four cases have different event names, so a record left by the previous case cannot
        // pass for the current one.
        AnalyticsRecord sent = sdk.AnalyticsEvents().back();
        sent.frame = 0;
        EXPECT_EQ(sent, c.expected);
    }
}

TEST_F(AnalyticEvents, BenchmarkResultHasNoPropertiesAndNoEventType) {
    // The argument is appended to a fixed prefix: "High_Quality" gives "benchmark_High_Quality".
    manager.BenchmarkResultEvent("High_Quality");
    ASSERT_EQ(sdk.AnalyticsEvents().size(), 1u);
    const AnalyticsRecord& sent = sdk.AnalyticsEvents()[0];
    EXPECT_EQ(sent.kind, AnalyticsKind::CustomEvent);
    EXPECT_EQ(sent.name, "benchmark_High_Quality");
    EXPECT_FALSE(sent.properties.has_value()); // none at all, not an empty list
    EXPECT_FALSE(sent.eventType.has_value());
}

// Levels go in as integers and come out as decimal text, 7 as "7" and 12 as "12". The completed
// flag separates a win from a loss, and the score of a finished game is sent as 0.
TEST_F(AnalyticEvents, GameNoticesSendTheLevelAsText) {
    manager.OnGameStarted(7);
    manager.OnGameFinished(7, true);
    manager.OnGameFinished(12, false);
    ASSERT_EQ(sdk.AnalyticsEvents().size(), 3u);
    const auto& started = sdk.AnalyticsEvents()[0];
    EXPECT_EQ(started.kind, AnalyticsKind::GameStarted);
    EXPECT_EQ(started.level, "7");
    EXPECT_FALSE(started.properties.has_value());
    const auto& won = sdk.AnalyticsEvents()[1];
    EXPECT_EQ(won.kind, AnalyticsKind::GameFinished);
    EXPECT_TRUE(won.completed);
    EXPECT_EQ(won.score, 0);
    EXPECT_EQ(won.level, "7");
    const auto& lost = sdk.AnalyticsEvents()[2];
    EXPECT_FALSE(lost.completed);
    EXPECT_EQ(lost.level, "12");
}

TEST_F(AnalyticEvents, ManagerSurvivesSceneLoads) {
    sceneManager.RegisterScene("Other", [](engine::Scene&) {});
    // Single mode replaces the current scene, and the step lets the load take place. The address
    // comparison then shows that the same manager is still the instance, not a new one.
    sceneManager.LoadScene("Other", engine::LoadSceneMode::Single);
    Step(1);
    EXPECT_EQ(AnalyticEventsManager::Instance(), &manager);
}
