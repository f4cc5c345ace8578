#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/core/base/MonoManager.h"

class Building;

// Developer view beside the building popup: levels, first build and timers of the building shown.
// Its open button shows only in debug mode, and its actions act only then.
class BuildingPopupDebugView : public MonoManager<BuildingPopupDebugView> {
public:
    engine::Handle<engine::SceneObject> debugOpenBtn;
    engine::Handle<Building> building; // the building whose popup is open

    // The strategy layer's start: the open button shows only when `activate`; the view hides.
    void Initialize(bool activate);
    void Open();
    void Close();
    void SetBuilding(Building& shown);

    void AddLevel();
    void ReduceLevel();
    // Unlocked, its first build started, the building popup closed.
    void Build();
    // Finishes the running build timer, else the running upgrade timer; closes the building popup.
    void EndTimer();

private:
    Building* Shown(const char* action) const;
};
