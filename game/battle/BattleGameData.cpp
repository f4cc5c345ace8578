/*
 * Finds the record that belongs to a unit kind, so that counting and the end-of-battle sums can
 * address the tally by EnemyTypes. Both OfKind overloads use the one template, which keeps them in
 * step.
 */
#include "game/battle/BattleGameData.h"

#include <stdexcept>

namespace {

// Both constnesses share the one table of kinds.
template <class Units> auto& KindRecord(Units& units, EnemyTypes kind) {
    switch (kind) {
    case EnemyTypes::FighterJet:
        return units.jetsData;
    case EnemyTypes::Helicopter:
        return units.helicoptersData;
    case EnemyTypes::BigPlane:
        return units.planesData;
    case EnemyTypes::Warship:
        return units.shipsData;
    case EnemyTypes::Boat:
        return units.boatsData;
    case EnemyTypes::SmallBoat:
        return units.smallBoatsData;
    case EnemyTypes::Vehicle:
        return units.vehicles;
    case EnemyTypes::Balloon:
        return units.balloons;
    case EnemyTypes::Blimp:
        return units.blimps;
    }
    // Reached only by a value outside the listed kinds; there is no record to return a reference
    // to.
    throw std::out_of_range("enemyType");
}

} // namespace

ResourceData& DestroyedOpponentUnitsData::OfKind(EnemyTypes kind) {
    return KindRecord(*this, kind);
}

const ResourceData& DestroyedOpponentUnitsData::OfKind(EnemyTypes kind) const {
    return KindRecord(*this, kind);
}
