/*
 * Keeps the tally of one battle and turns it into loot, coins, stars and gold.
 * InitializeUpcomingLevelData replaces the whole record, the Increase methods add kills to it, and
 * CalculateBattleCollectedResources reads those counts, writes the results into the same record
 * and pays through DataManager. The kills must therefore be counted before the tally runs, and
 * each run of the tally pays again.
 */
#include "game/battle/BattleGameDataManager.h"

#include "engine/core/Log.h"
#include "game/armory/skills/SkillManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleModes.h"
#include "game/core/services/IBattleProgression.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/utilities/Utilities.h"

namespace {

// A kind's share of the level's loot, computed in single precision and truncated toward zero;
// 0 for a kind with no kill, so a battle without kills shares nothing (and never divides by 0).
int LootShare(int count, int totalCount, int loot) {
    // With 3 and 4 kills of 7 and a loot of 100 the shares are 42 and 57: truncation can leave the
    // sum below the loot.
    if (count <= 0 || totalCount <= 0) return 0;
    return static_cast<int>(static_cast<float>(count) / static_cast<float>(totalCount) *
                            static_cast<float>(loot));
}

} // namespace

void BattleGameDataManager::Awake() {
    GameServices::Register<IBattleRecord>(*this);
}

void BattleGameDataManager::OnDestroy() {
    GameServices::Unregister<IBattleRecord>(*this);
}

// Record

void BattleGameDataManager::InitializeUpcomingLevelData(GameplayType gameplayType) {
    BattleGameData record;
    record.gameplayType = gameplayType;
    if (gameplayType != GameplayType::Attack) {
        DataManager* data = DataManager::Instance();
        // Without a DataManager the level counts as 0, which with the default interval of 5 gives
        // a Bot.
        record.opponentType = GetOpponentTypeFromLevelNum(data != nullptr ? data->GetTotalLevelNumber() : 0);
    }
    // Overwrites every field, isRevenge included, so SetUpcomingLevelAttackData has to be called
    // after this method or its flag is lost.
    currentBattleGameData = record;
    if (record.opponentType == BattleOpponentType::Boss)
        engine::Log::Warning("Not handled case for battle data for boss opponents.");
}

BattleOpponentType BattleGameDataManager::GetOpponentTypeFromLevelNum(int levelNum) const {
    if (!Brevanta::BattleGameplay::LevelRemoteSettings::config.bossLevelsAvailable)
        return BattleOpponentType::Bot;
    // An interval of 0 would divide by zero: no boss missions then.
    if (bossLevelInterval == 0) return BattleOpponentType::Bot;
    // With an interval of 5, level 4 gives 5 % 5 == 0 and a Boss, while level 3 gives 4 % 5 == 4
    // and a Bot.
    return (levelNum + 1) % bossLevelInterval == 0 ? BattleOpponentType::Boss : BattleOpponentType::Bot;
}

// Destroyed units

void BattleGameDataManager::IncreaseDestroyedHelicoptersAmount() {
    ++currentBattleGameData.destroyedUnitsData.helicoptersData.destroyedUnitsAmount;
}
void BattleGameDataManager::IncreaseDestroyedPlanesAmount() {
    ++currentBattleGameData.destroyedUnitsData.planesData.destroyedUnitsAmount;
}
void BattleGameDataManager::IncreaseDestroyedJetsAmount() {
    ++currentBattleGameData.destroyedUnitsData.jetsData.destroyedUnitsAmount;
}
void BattleGameDataManager::IncreaseDestroyedShipsAmount() {
    ++currentBattleGameData.destroyedUnitsData.shipsData.destroyedUnitsAmount;
}
void BattleGameDataManager::IncreaseDestroyedBoatsAmount() {
    ++currentBattleGameData.destroyedUnitsData.boatsData.destroyedUnitsAmount;
}
void BattleGameDataManager::IncreaseDestroyedSmallBoatsAmount() {
    ++currentBattleGameData.destroyedUnitsData.smallBoatsData.destroyedUnitsAmount;
}
void BattleGameDataManager::IncreaseDestroyedVehiclesAmount() {
    ++currentBattleGameData.destroyedUnitsData.vehicles.destroyedUnitsAmount;
}
void BattleGameDataManager::IncreaseDestroyedBlimpsAmount() {
    ++currentBattleGameData.destroyedUnitsData.blimps.destroyedUnitsAmount;
}
void BattleGameDataManager::IncreaseDestroyedBalloonsAmount() {
    ++currentBattleGameData.destroyedUnitsData.balloons.destroyedUnitsAmount;
}
// Bases have no EnemyTypes value, so IncreaseDestroyedAmount cannot count them; they stay out of
// the loot shares and are paid from BaseKillCoins.
void BattleGameDataManager::IncreaseDestroyedBasesAmount() {
    ++currentBattleGameData.destroyedUnitsData.bases.destroyedUnitsAmount;
}

// Does the same as the named counters above for a kind known only at run time; a value without a
// record throws std::out_of_range from OfKind.
void BattleGameDataManager::IncreaseDestroyedAmount(EnemyTypes kind) {
    ++currentBattleGameData.destroyedUnitsData.OfKind(kind).destroyedUnitsAmount;
}

int BattleGameDataManager::KillCoinsOf(EnemyTypes kind) const {
    switch (kind) {
    case EnemyTypes::FighterJet:
        return JetKillCoins;
    case EnemyTypes::Helicopter:
        return HelicopterKillCoins;
    case EnemyTypes::BigPlane:
        return PlaneKillCoins;
    case EnemyTypes::Warship:
        return ShipKillCoins;
    case EnemyTypes::Boat:
        return BoatKillCoins;
    case EnemyTypes::SmallBoat:
        return SmallBoatKillCoins;
    case EnemyTypes::Vehicle:
        return VehicleKillCoins;
    case EnemyTypes::Balloon:
        return AirBalloonKillCoins;
    case EnemyTypes::Blimp:
        return BlimpKillCoins;
    }
    // A value outside the listed kinds is worth nothing here, whereas OfKind throws for it.
    return 0;
}

// End of battle

void BattleGameDataManager::AddDebugValues() {
    // Adds to the counts already there, so it changes the rewards only when called before the
    // tally.
    DestroyedOpponentUnitsData& units = currentBattleGameData.destroyedUnitsData;
    units.helicoptersData.destroyedUnitsAmount += 5;
    units.planesData.destroyedUnitsAmount += 6;
    units.shipsData.destroyedUnitsAmount += 2;
}

// While the base system is inactive the loot is 0, and with it every share.
int BattleGameDataManager::GetLootForLevel() const {
    return GameServices::Get<IBattleModes>().IsBaseSystemActive()
               ? Brevanta::Base::BaseRemoteSettings::config.lootAmountPerLevel
               : 0;
}

int BattleGameDataManager::GetCollectedGoldsAmountForLevel() const {
    // Only a boss battle pays gold, and the amount goes by the saved boss number, so without a
    // save it is 0 as well.
    if (currentBattleGameData.opponentType != BattleOpponentType::Boss) return 0;
    DataManager* data = DataManager::Instance();
    if (data == nullptr) return 0;
    return GameServices::Get<IGameFlow>().GetGoldAmountWithBossNumber(data->GetBossLevelNumber());
}

// The order of the steps decides the sum: the revenge multiplier touches the base coins alone,
// while the income skill comes last and scales everything, the boss bonus included.
void BattleGameDataManager::CalculateBattleCollectedResources() {
    BattleGameData& record = currentBattleGameData;
    DestroyedOpponentUnitsData& units = record.destroyedUnitsData;
    IBattleModes& modes = GameServices::Get<IBattleModes>();

    const int loot = GetLootForLevel();
    // Holds the level's full loot, even when the shares below add up to less.
    units.totalLootForDestroyedUnits = loot;

    // Every kind of unit counts toward the shares; only the first six get a share.
    constexpr EnemyTypes UnitKinds[] = {EnemyTypes::Helicopter, EnemyTypes::BigPlane, EnemyTypes::FighterJet,
                                        EnemyTypes::Warship,    EnemyTypes::Boat,     EnemyTypes::SmallBoat,
                                        EnemyTypes::Vehicle,    EnemyTypes::Balloon,  EnemyTypes::Blimp};
    // With 2 helicopters, 2 vehicles and a loot of 100, the helicopters get 50 and the vehicles'
    // half is written to no record.
    int totalCount = 0;
    for (EnemyTypes kind : UnitKinds)
        totalCount += units.OfKind(kind).destroyedUnitsAmount;
    for (ResourceData* shared : {&units.helicoptersData, &units.planesData, &units.jetsData, &units.shipsData,
                                 &units.boatsData, &units.smallBoatsData})
        shared->collectedLootAmount = LootShare(shared->destroyedUnitsAmount, totalCount, loot);

    int total = 0;
    for (EnemyTypes kind : UnitKinds) {
        ResourceData& kindData = units.OfKind(kind);
        kindData.collectedCoinsAmount = kindData.destroyedUnitsAmount * KillCoinsOf(kind);
        total += kindData.collectedCoinsAmount;
    }

    int baseCoins = 0;
    // One price is drawn for each destroyed base item, so equal counts can earn different sums.
    for (int coins : Utilities::PoolRandomElements(BaseKillCoins, units.bases.destroyedUnitsAmount))
        baseCoins += coins;
    // The product is truncated: 25 base coins at a multiplier of 1.5 become 37.
    if (Brevanta::BattleGameplay::LevelRemoteSettings::config.pvpModeAvailable &&
        record.gameplayType == GameplayType::Attack && modes.IsInRevengeBattle())
        baseCoins = static_cast<int>(modes.RevengeBattlesRewardMultiplier() * static_cast<float>(baseCoins));
    total += baseCoins;
    if (record.opponentType == BattleOpponentType::Boss) total += BossBonusCoins;
    // With 200 coins from kills, the bonus of 1000 and a skill value of 1.5, the total is 1800.
    // Without the skills the total stays as it is.
    if (const SkillManager* skills = SkillManager::Instance();
        skills != nullptr && SkillManager::AreSkillsAvailable())
        total = static_cast<int>(static_cast<float>(total) * skills->GetSkillValue(SkillType::income));

    // After a defence battle or a loss neither branch runs: the stars keep the record's value, 0
    // in a new record, and the progression is not told.
    if (record.gameplayType == GameplayType::Duel && modes.DuelPlayerWins()) {
        record.collectedStarsAmount = modes.DuelEarnedStars();
        GameServices::Get<IBattleProgression>().SetPrevLevelCollectedStars(record.collectedStarsAmount);
    } else if (record.gameplayType == GameplayType::Attack && modes.AttackPlayerWins()) {
        record.collectedStarsAmount = modes.AttackEarnedStars();
        GameServices::Get<IBattleProgression>().SetPrevLevelCollectedStars(record.collectedStarsAmount);
    }

    // Stored before the DataManager check, so the record shows the coins even when they cannot be
    // paid.
    units.totalCoinsForDestroyedUnits = total;
    record.collectedSpeedupsData.reset();
    DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        engine::Log::Error("BattleGameDataManager: no DataManager to pay the battle's rewards into");
        return;
    }
    data->UpdateCoinsAmount(total);
    // Without the premium currency the gold is 0, even for a boss battle.
    if (Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable) {
        record.collectedGoldsAmount = GetCollectedGoldsAmountForLevel();
        data->UpdateGoldAmount(record.collectedGoldsAmount);
    } else {
        record.collectedGoldsAmount = 0;
    }
}
