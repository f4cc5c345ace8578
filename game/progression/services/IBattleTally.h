#pragma once

#include <optional>

#include "game/core/GameTypes.h"

// The speedup cards a battle's record holds, by kind: one minute, five minutes, one hour.
struct SpeedupCounts {
    int speedup_1_amount = 0;
    int speedup_2_amount = 0;
    int speedup_3_amount = 0;

    bool operator==(const SpeedupCounts&) const = default;
};

// The running battle's tally as the end screen reads and writes it: the per-kind kills, the coin
// and loot totals and the speedups of the battle's record. The home scene's BattleRecordTally
// answers it from the record; the null tally answers no kills, no coins, no loot and no speedups,
// and keeps nothing that is written.
class IBattleTally {
public:
    virtual ~IBattleTally() = default;

    // destroyedUnitsData.<kind>.destroyedUnitsAmount
    virtual int DestroyedUnitsAmount(EnemyTypes kind) const = 0;
    // destroyedUnitsData.totalCoinsForDestroyedUnits: the battle's coins after the tally.
    virtual int TotalCoinsForDestroyedUnits() const = 0;
    virtual void SetTotalCoinsForDestroyedUnits(int coins) = 0;
    // destroyedUnitsData.totalLootForDestroyedUnits: the battle's base-building loot.
    virtual int TotalLootForDestroyedUnits() const = 0;
    virtual void SetTotalLootForDestroyedUnits(int loot) = 0;
    // collectedSpeedupsData; none when the record holds none.
    virtual std::optional<SpeedupCounts> CollectedSpeedups() const = 0;
};
