#pragma once

#include <vector>

#include "engine/json/JsonFields.h"
#include "game/battle/BattleGameData.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"
#include "game/core/services/IBattleRecord.h"

// Owner of the record of the upcoming or running battle in "MainScene": it decides the opponent
// type from the mission number, counts the units the battle destroyed and, when the battle is
// over, works out and pays what the battle earned (coins and gold through DataManager). While it
// lives it is the game's IBattleRecord (GameServices): the saved game's level counters read the
// running battle's opponent type from it.
class BattleGameDataManager : public MonoManager<BattleGameDataManager>, public IBattleRecord {
public:
    static constexpr int BossBonusCoins = 1000;

    BattleGameData currentBattleGameData;

    // Authored
    int bossLevelInterval = 5; // every bossLevelInterval-th mission is a boss mission
    int HelicopterKillCoins = 0;
    int JetKillCoins = 0;
    int PlaneKillCoins = 0;
    int ShipKillCoins = 0;
    int BoatKillCoins = 0;
    int SmallBoatKillCoins = 0;
    int VehicleKillCoins = 0;
    int BlimpKillCoins = 0;
    int AirBalloonKillCoins = 0;
    std::vector<int> BaseKillCoins; // drawn with repetition for destroyed enemy base items

    static constexpr auto Fields() {
        using M = BattleGameDataManager;
        return engine::JsonFields<M>("BattleGameDataManager",
                                     engine::Field("bossLevelInterval", &M::bossLevelInterval),
                                     engine::Field("HelicopterKillCoins", &M::HelicopterKillCoins),
                                     engine::Field("JetKillCoins", &M::JetKillCoins),
                                     engine::Field("PlaneKillCoins", &M::PlaneKillCoins),
                                     engine::Field("ShipKillCoins", &M::ShipKillCoins),
                                     engine::Field("BoatKillCoins", &M::BoatKillCoins),
                                     engine::Field("SmallBoatKillCoins", &M::SmallBoatKillCoins),
                                     engine::Field("VehicleKillCoins", &M::VehicleKillCoins),
                                     engine::Field("BlimpKillCoins", &M::BlimpKillCoins),
                                     engine::Field("AirBalloonKillCoins", &M::AirBalloonKillCoins),
                                     engine::Field("BaseKillCoins", &M::BaseKillCoins));
    }

    // Record
    // A new record of that gameplay type: Bot for an attack battle, else by the saved total level.
    void InitializeUpcomingLevelData(GameplayType gameplayType);
    // Bot without remote boss levels; else Boss when levelNum + 1 is a whole multiple of the
    // interval (an interval of 0 gives no boss mission).
    BattleOpponentType GetOpponentTypeFromLevelNum(int levelNum) const override;
    void SetUpcomingLevelAttackData(bool isRevenge) { currentBattleGameData.isRevenge = isRevenge; }
    void BattleGameStarted() { currentBattleGameData.collectedRewardsAmount = 0; }
    const BattleGameData& CurrentBattleGameData() const { return currentBattleGameData; }
    BattleGameData* EditableCurrentBattleGameData() override { return &currentBattleGameData; }
    BattleOpponentType RunningBattleOpponentType() const override {
        return currentBattleGameData.opponentType;
    }

    // Destroyed units, one each.
    void IncreaseDestroyedHelicoptersAmount();
    void IncreaseDestroyedPlanesAmount();
    void IncreaseDestroyedJetsAmount();
    void IncreaseDestroyedShipsAmount();
    void IncreaseDestroyedBoatsAmount();
    void IncreaseDestroyedSmallBoatsAmount();
    void IncreaseDestroyedVehiclesAmount();
    void IncreaseDestroyedBlimpsAmount();
    void IncreaseDestroyedBalloonsAmount();
    void IncreaseDestroyedBasesAmount();
    // The counter of a kind of enemy unit.
    void IncreaseDestroyedAmount(EnemyTypes kind);

    // End of battle
    // Developer values of the end-screen mode: 5 helicopters, 6 planes and 2 ships.
    void AddDebugValues();
    // The end-of-battle tally: loot shares, coins per kind, base coins, the boss bonus and the
    // income skill, stars of a won duel or attack, gold; pays the coins and the gold into the
    // saved game.
    void CalculateBattleCollectedResources();
    int GetLootForLevel() const;
    int GetCollectedGoldsAmountForLevel() const;
    // Coins of one destroyed unit of a kind.
    int KillCoinsOf(EnemyTypes kind) const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
