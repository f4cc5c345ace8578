/*
 * Checks what the strategy manager does with the save when it is created, how it raises its
 * buildings to their last level, and how it finds one of them. The fixture offers makers and
 * spawns nothing by itself, because the moment at which each manager appears is part of what is
 * tested. A test seeds the store if needed, creates the data manager before the strategy manager,
 * and then fills the building list by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonSerializer.h"
#include "game/core/save/DataManager.h"
#include "game/strategy/Building.h"
#include "game/strategy/StrategyManager.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

class StrategyManagerTest : public GameTest {
protected:
    DataManager& MakeDataManager() { return TestScene().Spawn<DataManager>("DataManager"); }
    StrategyManager& MakeStrategyManager() { return TestScene().Spawn<StrategyManager>("StrategyManager"); }

    // The levels are default entries, since only their number matters here: with 5 of them the
    // last level is 4. The object is named after its building ID, which lets a test recognise a
    // building by Name().
    Building& MakeBuilding(StrategyBuildingType type, bool numbered, int number, int levels) {
        auto config = std::make_shared<BuildingConfig>();
        config->buildingType = type;
        config->numeratedBuilding = numbered;
        config->Number = number;
        config->buildingUpgrades.resize(static_cast<std::size_t>(levels));
        Building& building = TestScene().Spawn<Building>(config->GetBuildingID());
        building.buildingConfig = config;
        return building;
    }
};

} // namespace

TEST_F(StrategyManagerTest, CreationLoadsTheStrategyRecordBeforeAnyResourceIsRead) {
    StrategyData saved;
    saved.resources.oil = 12.5f;
    saved.resources.diamond = 3.0f;
    // Written before either manager exists, so that the record is there to be loaded at creation.
    ASSERT_TRUE(prefs.SetString("strategy_data", ToJsonText(saved)).Ok());

    DataManager& data = MakeDataManager();
    MakeStrategyManager();
    EXPECT_FLOAT_EQ(data.GetStrategyResourceAmount(StrategyCurrencyType::oil), 12.5f);
    EXPECT_FLOAT_EQ(data.GetStrategyResourceAmount(StrategyCurrencyType::diamond), 3.0f);
}

TEST_F(StrategyManagerTest, CreationOnAnEmptyStoreSavesANewRecord) {
    MakeDataManager();
    // The data manager alone leaves the store empty; it is the strategy manager's creation that
    // writes the record.
    EXPECT_FALSE(prefs.HasKey("strategy_data"));
    MakeStrategyManager();
    EXPECT_TRUE(prefs.HasKey("strategy_data"));
}

TEST_F(StrategyManagerTest, MaxEverythingRaisesEveryBuildingToItsLastLevelInListOrderAndSavesThem) {
    DataManager& data = MakeDataManager();
    StrategyManager& manager = MakeStrategyManager();
    Building& command = MakeBuilding(StrategyBuildingType::CommandCenter, false, 0, 5);
    Building& wind2 = MakeBuilding(StrategyBuildingType::EnergyFactory, true, 2, 3);
    manager.buildings = {Handle<Building>(&command), Handle<Building>(&wind2)};
    manager.Initialize();

    std::vector<std::string> relayed;
    Subscription relay =
        manager.OnBuildingUpgraded.Subscribe([&](Building& b) { relayed.push_back(b.Name()); });
    manager.MaxEverything();

    // The names arrive in the order of the list set above, one event for each building.
    EXPECT_EQ(relayed, (std::vector<std::string>{"commandCenter", "energyFactory_2"}));
    EXPECT_EQ(data.GetStrategyData().commandCenter_data.currentLevel, 4);
    EXPECT_TRUE(data.GetStrategyData().commandCenter_data.isBuilt);
    EXPECT_EQ(data.GetStrategyData().energyFactory_2_data.currentLevel, 2);
    EXPECT_TRUE(data.GetStrategyData().energyFactory_2_data.isUnlocked);

    Result<StrategyData> stored = FromJsonText<StrategyData>(*prefs.GetString("strategy_data"));
    ASSERT_TRUE(stored.Ok());
    EXPECT_EQ(stored.Value().energyFactory_2_data.currentLevel, 2);
    // The building numbered 1 is not in the list, so its record keeps level 0: the number in the
    // ID keeps the two factories' records apart.
    EXPECT_EQ(stored.Value().energyFactory_1_data.currentLevel, 0);
}

TEST_F(StrategyManagerTest, BuildingsAreFoundByTypeAndNumber) {
    MakeDataManager();
    StrategyManager& manager = MakeStrategyManager();
    Building& command = MakeBuilding(StrategyBuildingType::CommandCenter, false, 0, 1);
    Building& wind1 = MakeBuilding(StrategyBuildingType::EnergyFactory, true, 1, 1);
    Building& wind2 = MakeBuilding(StrategyBuildingType::EnergyFactory, true, 2, 1);
    manager.buildings = {Handle<Building>(&command), Handle<Building>(&wind1), Handle<Building>(&wind2)};

    // The lookup needs just the list; Initialize() has not been called. A building without a
    // number is asked for with 0.
    EXPECT_EQ(manager.GetBuildingByTypeAndNumber(StrategyBuildingType::CommandCenter, 0), &command);
    // Number 1 stands before number 2 in the list, so matching the type alone would return the
    // wrong factory here.
    EXPECT_EQ(manager.GetBuildingByTypeAndNumber(StrategyBuildingType::EnergyFactory, 2), &wind2);
    EXPECT_EQ(manager.GetBuildingByTypeAndNumber(StrategyBuildingType::EnergyFactory, 1), &wind1);
    EXPECT_EQ(manager.GetBuildingByTypeAndNumber(StrategyBuildingType::Airport, 0), nullptr);
}
