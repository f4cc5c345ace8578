#pragma once

#include "engine/json/JsonFields.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"
#include "game/core/flow/BattleGameData.h"
#include "game/core/services/IBattleRecord.h"

// Owner of the record of the upcoming or running battle in "MainScene": it decides the opponent
// type from the mission number and, when the battle is over, pays what the battle earned. While
// it lives, the saved game's level counters read the running battle's opponent type from it.
//
// FIXME: the destroyed-unit counters, the loot shares, the kill and base coins and the income
// skill of the tally come with the battle.
class BattleGameDataManager : public MonoManager<BattleGameDataManager>, public IBattleRecord {
public:
    static constexpr int BossBonusCoins = 1000;

    BattleGameData currentBattleGameData;
    int bossLevelInterval = 5; // authored: every bossLevelInterval-th mission is a boss mission
    static constexpr auto Fields() {
        return engine::JsonFields<BattleGameDataManager>(
            "BattleGameDataManager",
            engine::Field("bossLevelInterval", &BattleGameDataManager::bossLevelInterval));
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

    // End of battle
    // Developer values of the end-screen mode; nothing yet (the unit counters come with the battle).
    void AddDebugValues() {}
    // Pays the battle's coins (the boss bonus) and, with gold bars in play, the boss gold into the
    // saved game, and takes the stars of a won duel or attack battle.
    void CalculateBattleCollectedResources();
    int GetLootForLevel() const;
    int GetCollectedGoldsAmountForLevel() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};
