/*
 * Ties the popup to one building: opening subscribes to its level and refresh signals, closing
 * drops both.
 */
#include "game/strategy/BuildingPopup.h"

#include "game/strategy/Building.h"

void BuildingPopup::OpenBuildingPopup(Building& shown) {
    building = engine::Handle<Building>(&shown);
    isPopupOpened = true;
    buildingUpgraded = shown.OnBuildingUpgraded.Subscribe([this](Building&) { Refresh(); });
    buildingUpdated = shown.OnBuildingUpdated.Subscribe([this](bool) { Refresh(); });
    Show(0);
}

void BuildingPopup::ClosePopup(bool /*force*/) {
    isPopupOpened = false;
    // The building handle stays set after closing, so isPopupOpened alone tells whether the popup
    // is open.
    buildingUpgraded.Reset();
    buildingUpdated.Reset();
    Hide(0);
}

void BuildingPopup::Refresh() {
    // FIXME: redraw the pages of the shown building.
}
