#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/core/base/GameUIView.h"

class Building;

// The popup of the building in focus.
//
// FIXME: its pages, the panel slide and the camera focus come with the rest of the strategy layer.
class BuildingPopup : public GameUIView<BuildingPopup> {
public:
    engine::Handle<Building> building; // the building shown
    bool isPopupOpened = false;

    void OpenBuildingPopup(Building& shown);
    // force has no effect.
    void ClosePopup(bool force);

private:
    void Refresh();

    engine::Subscription buildingUpgraded;
    engine::Subscription buildingUpdated;
};
