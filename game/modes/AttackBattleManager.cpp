/*
 * Works out from the total level whether the attack mode is hidden, locked or unlocked, and from a
 * saved session counter which environments are open and whether a win is still guaranteed. Level
 * updates and Init both go through OnLevelUpdatedHandler. The counter doubles as the unlock flag:
 * -1 means the unlock moment has not happened yet, 0 or more is a number of sessions.
 */
#include "game/modes/AttackBattleManager.h"

#include "engine/core/Random.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/modes/BaseAttackedPopup.h"
#include "game/records/GameData.h"

namespace {

DataManager* Data() {
    return DataManager::Instance();
}

// Without a DataManager this gives -1, the same value as a mode not yet unlocked, so even an
// environment with unlockBattlesAmount 0 stays closed.
int SavedAttackSessions() {
    DataManager* data = Data();
    return data != nullptr ? data->GameData().totalNumberOfAttackGameModeSessions : -1;
}

int SavedTotalLevel() {
    DataManager* data = Data();
    return data != nullptr ? data->GetTotalLevelNumber() : 0;
}

} // namespace

bool AttackBattleManager::EnvironmentUnlockBattleAmountPair::IsAccessible() const {
    return SavedAttackSessions() >= unlockBattlesAmount;
}

int AttackBattleManager::AttackShowUpLevel() const {
    return Brevanta::BattleGameplay::LevelRemoteSettings::config.pvpDuelOrder != 0 ? attackShowUpLevelV2
                                                                                   : attackShowUpLevel;
}

int AttackBattleManager::AttackUnlockLevel() const {
    return Brevanta::BattleGameplay::LevelRemoteSettings::config.pvpDuelOrder != 0 ? attackUnlockLevelV2
                                                                                   : attackUnlockLevel;
}

bool AttackBattleManager::IsAttackModeUnlocked() const {
    return SavedTotalLevel() >= AttackUnlockLevel();
}

// With numberOfGuaranteedWins at 10, counts -1 to 9 pass and 10 is the first that does not.
bool AttackBattleManager::IsWinGuaranteed() const {
    return SavedAttackSessions() < numberOfGuaranteedWins;
}

void AttackBattleManager::Init() {
    DataManager* data = Data();
    if (data != nullptr)
        levelUpdated = data->OnLevelUpdated.Subscribe([this](int level) { OnLevelUpdatedHandler(level); });
    if (BaseAttackedPopup* popup = BaseAttackedPopup::Instance())
        baseAttackPopupShown =
            popup->OnBaseAttackPopupShown.Subscribe([this] { OnBaseAttackPopupShownHandler(); });
    // Level events report changes, so the saved level has to be evaluated once by hand to give a
    // starting status.
    OnLevelUpdatedHandler(SavedTotalLevel());
}

void AttackBattleManager::OnLevelUpdatedHandler(int levelNum) {
    LockStatus status = LockStatus::IsHidden;
    // Both thresholds sit one below the configured level: with 41 and 61, level 39 is hidden, 40
    // to 59 locked, and 60 upwards unlocked.
    if (levelNum >= AttackShowUpLevel() - 1) {
        status = LockStatus::Locked;
        if (levelNum >= AttackUnlockLevel() - 1) {
            status = LockStatus::Unlocked;
            DataManager* data = Data();
            if (data != nullptr && data->GameData().totalNumberOfAttackGameModeSessions == -1) {
                // The unlock moment, once per saved game.
                IsPendingToShowUnlockPopup = true;
                if (GameServices::Has<IGameFlow>())
                    openHomeAfterBattle = GameServices::Get<IGameFlow>().OnOpenHomeAfterBattle.Subscribe(
                        [this] { ShowAttackModeUnlockedMessage(); });
                // Listeners run while the counter is still -1 and lockStatus still holds its old
                // value.
                OnAttackModeUnlocked.Emit();
                // Leaving -1 closes this branch for later level updates, and the save keeps it
                // closed after a restart.
                data->GameData().totalNumberOfAttackGameModeSessions = 0;
                data->SaveGameData();
            }
        }
    }
    lockStatus = status;
    // Emitted on every evaluation, even when the status did not change.
    OnAttackLockStatusChanged.Emit(status);
}

// Dropping the subscription makes this a one-time reaction to the return home, also when the
// message was forced earlier.
void AttackBattleManager::ShowAttackModeUnlockedMessage() {
    IsPendingToShowUnlockPopup = false;
    openHomeAfterBattle.Reset();
    // FIXME: AttackBattlesUnlockMessagePopup.ShowAnimated(0.5) and the first-attack tutorial.
}

void AttackBattleManager::ForceShowAttackModeUnlockPopup() {
    ShowAttackModeUnlockedMessage();
}

void AttackBattleManager::OnBaseAttackPopupShownHandler() {
    // FIXME: the repair-and-revenge tutorial on the first destruction.
}

int AttackBattleManager::GetEarnedStars() const {
    // The fraction is cut before the multiplier applies: a draw of 12.7 gives 12, and a revenge
    // multiplier of 2 makes that 24, not 25.
    const int stars = static_cast<int>(engine::Random::Range(winStartEarningRange.x, winStartEarningRange.y));
    if (!IsInRevengeBattle()) return stars;
    return static_cast<int>(revengeBattlesRewardMultiplier * static_cast<float>(stars));
}
