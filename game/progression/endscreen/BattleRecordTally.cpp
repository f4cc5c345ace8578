/*
 * Reads and writes the end screen's totals straight in the current battle's record, keeping no
 * copy of its own. Awake offers the object as the IBattleTally service and OnDestroy withdraws it,
 * so users find it only between the two. Every accessor goes through Record and handles a null
 * result.
 */
#include "game/progression/endscreen/BattleRecordTally.h"

#include "game/battle/BattleGameData.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleRecord.h"
#include "game/records/StrategyData.h"

namespace {

// Looked up again on each call, so a pointer to an earlier battle's record is never held.
BattleGameData* Record() {
    return GameServices::Get<IBattleRecord>().EditableCurrentBattleGameData();
}

} // namespace

void BattleRecordTally::Awake() {
    GameServices::Register<IBattleTally>(*this);
}

void BattleRecordTally::OnDestroy() {
    GameServices::Unregister<IBattleTally>(*this);
}

int BattleRecordTally::DestroyedUnitsAmount(EnemyTypes kind) const {
    const BattleGameData* record = Record();
    return record != nullptr ? record->destroyedUnitsData.OfKind(kind).destroyedUnitsAmount : 0;
}

int BattleRecordTally::TotalCoinsForDestroyedUnits() const {
    const BattleGameData* record = Record();
    return record != nullptr ? record->destroyedUnitsData.totalCoinsForDestroyedUnits : 0;
}

void BattleRecordTally::SetTotalCoinsForDestroyedUnits(int coins) {
    // Without a record the value is dropped, and the getter goes on answering 0.
    if (BattleGameData* record = Record()) record->destroyedUnitsData.totalCoinsForDestroyedUnits = coins;
}

int BattleRecordTally::TotalLootForDestroyedUnits() const {
    const BattleGameData* record = Record();
    return record != nullptr ? record->destroyedUnitsData.totalLootForDestroyedUnits : 0;
}

void BattleRecordTally::SetTotalLootForDestroyedUnits(int loot) {
    if (BattleGameData* record = Record()) record->destroyedUnitsData.totalLootForDestroyedUnits = loot;
}

std::optional<SpeedupCounts> BattleRecordTally::CollectedSpeedups() const {
    const BattleGameData* record = Record();
    // Nothing is returned for a missing record or missing speedup data, which callers can tell
    // apart from counts that are all zero.
    if (record == nullptr || record->collectedSpeedupsData == nullptr) return std::nullopt;
    const SpeedupsData& s = *record->collectedSpeedupsData;
    return SpeedupCounts{s.speedup_1_amount, s.speedup_2_amount, s.speedup_3_amount};
}
