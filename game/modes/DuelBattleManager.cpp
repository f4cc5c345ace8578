/*
 * Holds the duel profiles, the request for a popup after the battle, and the saved duel counters.
 * Init copies the player's profile once and then subscribes, so later profile updates repeat the
 * copy and are passed on to this manager's own listeners.
 */
#include "game/modes/DuelBattleManager.h"

#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "game/core/save/DataManager.h"
#include "game/records/GameData.h"

namespace {

// Recording a result requires a DataManager, whereas refreshing the profile tolerates a missing
// ActorManager.
DataManager& Data() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "DuelBattleManager: no DataManager holds the saved game");
    return *data;
}

} // namespace

void DuelBattleManager::Init() {
    _shouldOpenDuelPopupAfterBattle = false;
    RefreshPlayerData();
    GenerateOpponents();
    if (ActorManager* actors = ActorManager::Instance())
        playerProfileUpdated = actors->OnPlayerProfileUpdated.Subscribe([this] { RefreshPlayerData(); });
}

// Emits even without an ActorManager; listeners then receive the previously stored profile again.
void DuelBattleManager::RefreshPlayerData() {
    if (const ActorManager* actors = ActorManager::Instance()) playerProfileData = actors->GetPlayerData();
    OnPlayerProfileDataRefreshed.Emit(playerProfileData);
}

void DuelBattleManager::OnChallengedOpponent(const ActorManager::ProfileData& profileData) {
    chosenOpponentProfileData = profileData;
    _shouldOpenDuelPopupAfterBattle = true;
}

void DuelBattleManager::TryToShowPopup() {
    if (!_shouldOpenDuelPopupAfterBattle) return;
    // FIXME: DuelBattlePopup.Show(0) once the duel popup exists.
    _shouldOpenDuelPopupAfterBattle = false;
}

// A win raises both counters and a loss just the total, so losses are the total minus the wins.
void DuelBattleManager::DuelWin() {
    DataManager& data = Data();
    data.GameData().duelNumberTotal += 1;
    data.GameData().duelNumberWon += 1;
    data.SaveGameData();
    GenerateOpponents();
}

void DuelBattleManager::DuelLose() {
    DataManager& data = Data();
    data.GameData().duelNumberTotal += 1;
    data.SaveGameData();
    GenerateOpponents();
}

// The cast drops the fraction, so a draw of 7.9 earns 7 stars.
int DuelBattleManager::GetEarnedStars() const {
    return static_cast<int>(engine::Random::Range(winStartEarningRange.x, winStartEarningRange.y));
}

void DuelBattleManager::GenerateOpponents() {
    // FIXME: the opponent list seeded by the number of duels played.
}
