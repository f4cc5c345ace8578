#pragma once

#include "engine/routine/Task.h"
#include "game/core/base/MonoManager.h"

// A chest request: what kind of chest and how many card copies it splits (rv and inapp only).
struct RewardedChestConfig {
    enum class ChestType { gameplay = 0, rv = 1, inapp = 2 };
    ChestType chestType = ChestType::gameplay;
    int cardsAmount = 0;
};

// Turns the card packs a battle yields (and chests the shop grants) into chests to open.
//
// FIXME: the chest overlay, the card choice and the battle record's count come with the
// reward view and the battle.
class RewardManager : public MonoManager<RewardManager> {
public:
    // Packs
    void BattleStarted();        // the coming battle has collected none
    void ChestRewardCollected(); // one pack picked up in the battle
    int GameplayCollectedRewardPacksAmount() const { return gameplayCollectedRewardPacksAmount; }

    // Shows the packs collected in the battle and completes when their unlock animation ends;
    // completes at once when none were collected.
    [[nodiscard]] engine::Task<void> CheckForGameplayCollectedRewards(RewardedChestConfig config);

    bool cardUnlockAnimationInProcess = false;

private:
    int gameplayCollectedRewardPacksAmount = 0; // chests the next request makes
};
