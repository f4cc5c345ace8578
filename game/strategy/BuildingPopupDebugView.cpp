/*
 * Lets a developer change the level, first build and timers of the building given to SetBuilding.
 * The actions get their building through Shown, which gives null when DebugTools refuses the
 * change or no building is set, and they then do nothing.
 */
#include "game/strategy/BuildingPopupDebugView.h"

#include "game/core/debug/DebugTools.h"
#include "game/strategy/Building.h"
#include "game/strategy/BuildingPopup.h"

namespace {

void CloseBuildingPopup() {
    if (BuildingPopup* popup = BuildingPopup::Instance()) popup->ClosePopup(false);
}

} // namespace

void BuildingPopupDebugView::Initialize(bool activate) {
    if (engine::SceneObject* button = debugOpenBtn.Get()) button->SetActive(activate);
    Owner().SetActive(false);
}

void BuildingPopupDebugView::Open() {
    Owner().SetActive(true);
}

void BuildingPopupDebugView::Close() {
    Owner().SetActive(false);
}

void BuildingPopupDebugView::SetBuilding(Building& shown) {
    building = engine::Handle<Building>(&shown);
}

Building* BuildingPopupDebugView::Shown(const char* action) const {
    if (!DebugTools::AllowsSavedStateChange(action)) return nullptr;
    return building.Get();
}

void BuildingPopupDebugView::AddLevel() {
    if (Building* shown = Shown("BuildingPopupDebugView.AddLevel")) shown->Upgrade();
}

void BuildingPopupDebugView::ReduceLevel() {
    if (Building* shown = Shown("BuildingPopupDebugView.ReduceLevel")) shown->ReduceLevel();
}

void BuildingPopupDebugView::Build() {
    Building* shown = Shown("BuildingPopupDebugView.Build");
    if (shown == nullptr) return;
    // Unlocked first, because once the build timer ends ComputeState tests isUnlocked before
    // isBuilt and would otherwise fall back to locked.
    shown->Unlock(false);
    shown->StartFirstBuildProcess();
    CloseBuildingPopup();
}

void BuildingPopupDebugView::EndTimer() {
    Building* shown = Shown("BuildingPopupDebugView.EndTimer");
    if (shown == nullptr) return;
    if (shown->buildingData.isBuildTimerWorking)
        shown->ForceFinishBuildTimer();
    else if (shown->buildingData.isUpgradeTimerWorking)
        shown->ForceFinishUpgradeTimer();
    // Reached even when neither timer runs, so the popup closes in that case too.
    CloseBuildingPopup();
}
