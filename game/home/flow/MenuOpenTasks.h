#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/Task.h"

// The tasks that run when the home screen is back after a battle, strictly one after the other,
// each awaited before the next, in a fixed order:
//   BaseBuilding       with the base-building chain on (a removed feature: completes at once)
//   Leaderboard        with duels or the attack mode on: the last battle's stars, then the duel popup
//   CardUnlock         the armory's sequence of newly unlocked cards
//   CardCollect        with the card system on: the card packs collected in the battle
//   ShopOffer          the shop's home-open offer (app-open flag cleared)
//   BaseAttackedPopup  with the attack mode on and the popup planned
//   DailyRewards       with daily rewards on and their initialisation pending
class MenuOpenTasks {
public:
    struct Entry {
        std::string name;
        std::function<engine::Task<void>()> run; // makes the task; it resolves its managers itself
    };

    static constexpr const char* BaseBuildingNotImplementedMessage =
        "Base building execute task is not implemented.";

    // The tasks due now, by the remote switches and the features' state, in the fixed order.
    static std::vector<Entry> Build();
    static std::vector<std::string> Names(const std::vector<Entry>& tasks);

    // Runs the tasks one after the other. A task that throws is reported with its name and the
    // next one still runs, so one broken feature cannot keep the home screen from coming back.
    static engine::Task<void> Run(std::vector<Entry> tasks);
};
