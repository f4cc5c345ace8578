#pragma once

#include "engine/scene/Component.h"
#include "game/progression/services/IBattleTally.h"

// The end screen's tally read from and written to the running battle's record (IBattleRecord):
// its destroyed-unit counts, coin and loot totals and speedups. Registered as the game's
// IBattleTally while it lives; without a record it answers nothing and keeps nothing.
class BattleRecordTally : public engine::Component, public IBattleTally {
public:
    int DestroyedUnitsAmount(EnemyTypes kind) const override;
    int TotalCoinsForDestroyedUnits() const override;
    void SetTotalCoinsForDestroyedUnits(int coins) override;
    int TotalLootForDestroyedUnits() const override;
    void SetTotalLootForDestroyedUnits(int loot) override;
    std::optional<SpeedupCounts> CollectedSpeedups() const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
