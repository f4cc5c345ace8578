// The strategy layer's developer views: shown and acting only in debug mode.
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/json/JsonSerializer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/save/DataManager.h"
#include "game/records/SmallRecords.h"
#include "game/strategy/Building.h"
#include "game/strategy/BuildingPopup.h"
#include "game/strategy/BuildingPopupDebugView.h"
#include "game/strategy/StrategyManager.h"
#include "game/strategy/Strategy_DebugPopup.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

// One Airport building with its popup and two debug views, each view given a plain scene object as
// its open button. The constructor only builds and wires; StartInMode() picks the mode and starts
// the managers, so a test must call it before using the views.
class StrategyDebugViews : public GameTest {
protected:
    StrategyDebugViews() {
        data = &TestScene().Spawn<DataManager>("DataManager");
        manager = &TestScene().Spawn<StrategyManager>("StrategyManager");
        auto config = std::make_shared<BuildingConfig>();
        config->buildingType = StrategyBuildingType::Airport;
        config->numeratedBuilding = false;
        config->unlockDurationSeconds = 10;
        config->buildingUpgrades = {{30, 0.0f}, {60, 0.0f}, {90, 0.0f}};
        building = &TestScene().Spawn<Building>("Airport");
        building->buildingConfig = config;
        manager->buildings = {Handle<Building>(building)};

        SceneObject& popupObject = TestScene().CreateObjectWith<RectTransform>("BuildingPopup", nullptr);
        CanvasGroup& group = popupObject.AddComponent<CanvasGroup>();
        popup = &popupObject.AddComponent<BuildingPopup>();
        popup->canvasGroup = Handle<CanvasGroup>(&group);

        view = &TestScene().Spawn<BuildingPopupDebugView>("BuildingPopupDebugView");
        viewButton = &TestScene().CreateObject("DebugOpenButton");
        view->debugOpenBtn = Handle<SceneObject>(viewButton);

        SceneObject& strategyPopupObject =
            TestScene().CreateObjectWith<RectTransform>("Strategy_DebugPopup", nullptr);
        CanvasGroup& strategyGroup = strategyPopupObject.AddComponent<CanvasGroup>();
        strategyPopup = &strategyPopupObject.AddComponent<Strategy_DebugPopup>();
        strategyPopup->canvasGroup = Handle<CanvasGroup>(&strategyGroup);
        popupButton = &TestScene().CreateObject("OpenPopupButton");
        strategyPopup->openPopupButton = Handle<SceneObject>(popupButton);
    }

    // The debug flag is set and saved before the manager starts and before the view gets its
    // building. It may be called again on the same objects to switch modes. A failed assertion
    // leaves only this helper, not the calling test.
    void StartInMode(bool debugMode) {
        data->DebugData().DebugMode = debugMode;
        ASSERT_TRUE(data->SaveDebugData());
        manager->Initialize();
        popup->OpenBuildingPopup(*building);
        view->SetBuilding(*building);
    }

    DataManager* data = nullptr;
    StrategyManager* manager = nullptr;
    Building* building = nullptr;
    BuildingPopup* popup = nullptr;
    BuildingPopupDebugView* view = nullptr;
    SceneObject* viewButton = nullptr;
    Strategy_DebugPopup* strategyPopup = nullptr;
    SceneObject* popupButton = nullptr;
};

} // namespace

TEST_F(StrategyDebugViews, TheirOpenButtonsShowOnlyInDebugModeAndTheirActionsActOnlyThen) {
    // Both passes use the same objects, so the second also shows that the buttons appear when the
    // mode changes from off to on.
    for (bool debugMode : {false, true}) {
        SCOPED_TRACE(debugMode);
        StartInMode(debugMode);
        EXPECT_EQ(viewButton->ActiveSelf(), debugMode);
        EXPECT_EQ(popupButton->ActiveSelf(), debugMode);
        EXPECT_FALSE(view->Owner().ActiveSelf()); // the view itself starts hidden
        // Opening works in either mode. What the mode governs is the button's visibility and the
        // level actions below.
        view->Open();
        EXPECT_TRUE(view->Owner().ActiveSelf());

        // Read afresh in each pass, as the building is shared between them. In debug mode two
        // additions and one reduction leave level + 1; otherwise the three calls change nothing.
        const int level = building->buildingData.currentLevel;
        view->AddLevel();
        view->AddLevel();
        view->ReduceLevel();
        EXPECT_EQ(building->buildingData.currentLevel, level + (debugMode ? 1 : 0));
        view->Close();
        EXPECT_FALSE(view->Owner().ActiveSelf());
    }
}

TEST_F(StrategyDebugViews, BuildStartsTheFirstBuildAndEndTimerFinishesItEachClosingThePopup) {
    StartInMode(true);
    // The building is still locked here, so this one call has to unlock it and start the build
    // timer as well as close the popup.
    view->Build();
    EXPECT_TRUE(building->buildingData.isUnlocked);
    EXPECT_TRUE(building->buildingData.isBuildTimerWorking);
    EXPECT_FALSE(popup->isPopupOpened);

    // Reopened so that the closing done by EndTimer() can be seen; the previous step had already
    // closed it.
    popup->OpenBuildingPopup(*building);
    view->EndTimer();
    EXPECT_TRUE(building->buildingData.isBuilt);
    EXPECT_FALSE(building->buildingData.isBuildTimerWorking);
    EXPECT_FALSE(popup->isPopupOpened);

    // The same EndTimer() now meets an upgrade timer in place of the build timer, and finishing it
    // takes the level from 0 to 1.
    building->StartUpgradeProcess();
    popup->OpenBuildingPopup(*building);
    view->EndTimer();
    EXPECT_EQ(building->buildingData.currentLevel, 1);
    EXPECT_FALSE(building->buildingData.isUpgradeTimerWorking);

    // With neither timer running it only closes the popup.
    popup->OpenBuildingPopup(*building);
    view->EndTimer();
    EXPECT_EQ(building->buildingData.currentLevel, 1);
    EXPECT_FALSE(popup->isPopupOpened);
}

TEST_F(StrategyDebugViews, ThePopupMaxesEveryBuildingOrResetsTheSave) {
    StartInMode(false);
    strategyPopup->ShowPopup();
    strategyPopup->MaxEverythingClicked();
    strategyPopup->ResetSaveClicked();
    EXPECT_EQ(building->buildingData.currentLevel, 0);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_TRUE(strategyPopup->Owner().ActiveSelf()); // outside debug mode it stays open

    // The flag is changed in memory, without saving or starting again, and the next click already
    // obeys it: the popup's actions look at the flag when they are called.
    data->DebugData().DebugMode = true;
    strategyPopup->MaxEverythingClicked();
    // Three configured levels make 2 the last one.
    EXPECT_EQ(building->buildingData.currentLevel, 2);
    // Twenty frames of 0.05 s give the popup one second to finish closing before it is checked.
    Step(20, 0.05f);
    EXPECT_FALSE(strategyPopup->Owner().ActiveSelf());
    // Called directly on the popup although its object is now inactive; the action still runs. It
    // removes the saved record and asks the application to quit.
    strategyPopup->ResetSaveClicked();
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(prefs.HasKey("strategy_data"));
}
