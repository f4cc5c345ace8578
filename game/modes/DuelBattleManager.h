#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/base/MonoManager.h"
#include "game/progression/ActorManager.h"

// The duel mode's home-scene rules: the player's and the chosen opponent's profiles, the stars
// of a won duel and the saved duel counters.
//
// FIXME: the lock status, the opponent list, the duel popup and the opponent's hardness come
// with the duel meta.
class DuelBattleManager : public MonoManager<DuelBattleManager> {
public:
    engine::Vector2 winStartEarningRange; // authored: stars of a won duel are drawn in [x, y]
    static constexpr auto Fields() {
        return engine::JsonFields<DuelBattleManager>(
            "DuelBattleManager",
            engine::Field("winStartEarningRange", &DuelBattleManager::winStartEarningRange));
    }

    ActorManager::ProfileData playerProfileData;         // also the player's card in attack battles
    ActorManager::ProfileData chosenOpponentProfileData; // the opponent of the next duel

    engine::Signal<const ActorManager::ProfileData&> OnPlayerProfileDataRefreshed;

    // Sets up the duel mode; called at the first start when duels are available.
    void Init();
    void RefreshPlayerData();
    // Keeps the opponent and asks for the duel popup after the battle.
    // FIXME: starts the duel battle once the game flow starts battles.
    void OnChallengedOpponent(const ActorManager::ProfileData& profileData);
    // Shows the duel popup at once when one was asked for after the battle, and clears the ask.
    void TryToShowPopup();
    bool ShouldOpenDuelPopupAfterBattle() const { return _shouldOpenDuelPopupAfterBattle; }

    // Saved counters: each counts the duel, saves and regenerates the opponents.
    void DuelWin();
    void DuelLose();
    // A whole number drawn in winStartEarningRange.
    int GetEarnedStars() const;

private:
    void GenerateOpponents();

    bool _shouldOpenDuelPopupAfterBattle = false;
    engine::Subscription playerProfileUpdated;
};
