/*
 * Fills the record of one battle at two moments. Before the battle, a fresh record gets its
 * gameplay type and, except for attack battles, an opponent chosen from the saved level.
 * Afterwards, the result step reads that record to work out stars, coins and gold, and passes the
 * payments to the data manager. The opponent type set at the start thus decides the boss rewards
 * at the end, so the record must not be replaced in between.
 */
#include "game/core/flow/BattleGameDataManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/home/flow/GameManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/AttackLevelManager.h"
#include "game/modes/BaseManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/DuelBattleOrganizer.h"
#include "game/progression/LeaderboardManager.h"

namespace {

// The stars of a won duel or attack battle; none for anything else.
std::optional<int> EarnedStars(GameplayType gameplayType) {
    // Stars are returned only when both managers of the mode exist and the player won. No value is
    // different from zero: it tells the caller to leave the star counts untouched.
    if (gameplayType == GameplayType::Duel) {
        const DuelBattleOrganizer* organizer = DuelBattleOrganizer::Instance();
        const DuelBattleManager* duel = DuelBattleManager::Instance();
        if (organizer != nullptr && duel != nullptr && organizer->PLayerWins()) return duel->GetEarnedStars();
    } else if (gameplayType == GameplayType::Attack) {
        const AttackLevelManager* level = AttackLevelManager::Instance();
        const AttackBattleManager* attack = AttackBattleManager::Instance();
        if (level != nullptr && attack != nullptr && level->PlayerWins()) return attack->GetEarnedStars();
    }
    return std::nullopt;
}

} // namespace

void BattleGameDataManager::Awake() {
    // The registry is given this object by reference, so OnDestroy has to take the registration
    // back.
    GameServices::Register<IBattleRecord>(*this);
}

void BattleGameDataManager::OnDestroy() {
    GameServices::Unregister<IBattleRecord>(*this);
}

void BattleGameDataManager::InitializeUpcomingLevelData(GameplayType gameplayType) {
    // Starting from defaults clears the amounts and isRevenge of the last battle, so
    // SetUpcomingLevelAttackData has to be called after this method, not before.
    BattleGameData record;
    record.gameplayType = gameplayType;
    if (gameplayType != GameplayType::Attack) {
        DataManager* data = DataManager::Instance();
        // Without a data manager the level counts as 0, which is a Bot mission at the default
        // interval of 5.
        record.opponentType = GetOpponentTypeFromLevelNum(data != nullptr ? data->GetTotalLevelNumber() : 0);
    }
    currentBattleGameData = record;
    if (record.opponentType == BattleOpponentType::Boss)
        engine::Log::Warning("Not handled case for battle data for boss opponents.");
}

BattleOpponentType BattleGameDataManager::GetOpponentTypeFromLevelNum(int levelNum) const {
    if (!Brevanta::BattleGameplay::LevelRemoteSettings::config.bossLevelsAvailable)
        return BattleOpponentType::Bot;
    // Guards the remainder below against division by zero. With an interval of 5, level 4 gives 5
    // % 5 = 0 and is a boss mission, while level 5 gives 1 and is not.
    if (bossLevelInterval == 0) return BattleOpponentType::Bot;
    return (levelNum + 1) % bossLevelInterval == 0 ? BattleOpponentType::Boss : BattleOpponentType::Bot;
}

int BattleGameDataManager::GetLootForLevel() const {
    return BaseManager::IsBaseSystemActive() ? Brevanta::Base::BaseRemoteSettings::config.lootAmountPerLevel
                                             : 0;
}

int BattleGameDataManager::GetCollectedGoldsAmountForLevel() const {
    // Only boss battles pay gold; the amount depends on the saved boss number, so both managers
    // are needed.
    if (currentBattleGameData.opponentType != BattleOpponentType::Boss) return 0;
    using Modules::Home::Scripts::Managers::GameManager;
    GameManager* game = GameManager::Instance();
    DataManager* data = DataManager::Instance();
    if (game == nullptr || data == nullptr) return 0;
    return game->GetGoldAmountWithBossNumber(data->GetBossLevelNumber());
}

void BattleGameDataManager::CalculateBattleCollectedResources() {
    BattleGameData& record = currentBattleGameData;
    const int coins = record.opponentType == BattleOpponentType::Boss ? BossBonusCoins : 0;

    // Stars are recorded before the data manager is looked up, so they are kept even when nothing
    // can be paid out.
    if (const std::optional<int> stars = EarnedStars(record.gameplayType)) {
        record.collectedStarsAmount = *stars;
        if (LeaderboardManager* leaderboard = LeaderboardManager::Instance())
            leaderboard->prevLevelCollectedStarsAmount = *stars;
    }

    DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        engine::Log::Error("BattleGameDataManager: no DataManager to pay the battle's rewards into");
        return;
    }
    // Nothing marks the record as paid, and each call passes the amounts on again, so call this
    // once per battle. A Bot battle passes 0 coins.
    data->UpdateCoinsAmount(coins);
    if (Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable) {
        record.collectedGoldsAmount = GetCollectedGoldsAmountForLevel();
        data->UpdateGoldAmount(record.collectedGoldsAmount);
    } else {
        // Cleared so that the record shows no gold when none was paid.
        record.collectedGoldsAmount = 0;
    }
}
