#pragma once

#include <cstdint>
#include <memory>

#include "game/core/GameTypes.h"

struct SpeedupsData;

// Kills and rewards of one kind of destroyed unit in a battle.
struct ResourceData {
    std::int32_t destroyedUnitsAmount = 0;
    std::int32_t collectedLootAmount = 0;
    std::int32_t collectedCoinsAmount = 0;
};

// The per-kind tally of the units a battle destroyed, and the battle's loot and coin totals.
struct DestroyedOpponentUnitsData {
    ResourceData helicoptersData;
    ResourceData planesData;
    ResourceData jetsData;
    ResourceData shipsData;
    ResourceData boatsData;
    ResourceData smallBoatsData;
    ResourceData vehicles;
    ResourceData balloons;
    ResourceData blimps;
    ResourceData bases; // enemy base items of an attack battle
    int totalLootForDestroyedUnits = 0;
    int totalCoinsForDestroyedUnits = 0;

    // The record of a kind of unit.
    ResourceData& OfKind(EnemyTypes kind);
    const ResourceData& OfKind(EnemyTypes kind) const;
};

// The record of the upcoming or running battle, made new when the home screen opens and again
// when a battle starts; not saved.
struct BattleGameData {
    BattleOpponentType opponentType = BattleOpponentType::Bot; // Bot or Boss; Bot for attack battles
    GameplayType gameplayType = GameplayType::Defence;
    bool isRevenge = false;         // an attack battle started from the revenge list
    int collectedRewardsAmount = 0; // card packs picked up in the battle
    int collectedStarsAmount = 0;   // stars won in a duel or attack battle
    int collectedGoldsAmount = 0;   // gold bars paid for the battle
    DestroyedOpponentUnitsData destroyedUnitsData;
    // Speedup cards found in the battle; the tally empties it, so battles grant none.
    std::shared_ptr<SpeedupsData> collectedSpeedupsData;
};
