#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/base/MonoManager.h"
#include "game/records/HomeBaseData.h"

class HomeBaseController;

// The player's home base in the home scene: enemies destroy it after a random number of
// defence battles once the attack mode is unlocked, or when an attack battle is lost.
//
// FIXME: the revenge list generation, the repair, the gun on display, the lighting and the
// page's looks come with the home base page.
class HomeBaseManager : public MonoManager<HomeBaseManager> {
public:
    engine::Handle<HomeBaseController> currentHomeBaseController;
    // The range of defence battles between destructions (both ends possible).
    engine::Vector2 minMaxDefenceSessionsToWaitBeforeDestroying{3.0f, 6.0f};
    int eachUnlockAircraftFee = 200;
    static constexpr auto Fields() {
        return engine::JsonFields<HomeBaseManager>(
            "HomeBaseManager",
            engine::Field("minMaxDefenceSessionsToWaitBeforeDestroying",
                          &HomeBaseManager::minMaxDefenceSessionsToWaitBeforeDestroying),
            engine::Field("eachUnlockAircraftFee", &HomeBaseManager::eachUnlockAircraftFee));
    }

    ::HomeBaseData& HomeBaseData();
    bool IsCurrentBaseDestroyed() { return HomeBaseData().isBaseDestroyed; }

    // Hides the base and, when the attack mode is available, sets it up and evaluates it.
    void InitHomeBase();
    // The destruction check.
    void GetBaseState();
    // Marks the base destroyed, restarts the countdown, plans the base-attacked popup and saves.
    void DestroyBase();
    void ShowAttackedPopup();
    int GetRepairPrice();
    void SaveHomeBaseData();
    // Seconds from 1970-01-01 00:00:00 to the local clock time.
    static double GetCurrentTime();

    void ShowBase();
    void HideBase();
};
