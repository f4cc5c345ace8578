/*
 * Tells whether a revenge is still open; an empty list gives false.
 */
#include "game/records/HomeBaseData.h"

#include <algorithm>

bool HomeBaseData::AnyRevengeEnemyAvailable() const {
    return std::any_of(attackedEnemyDatas.begin(), attackedEnemyDatas.end(),
                       [](const AttackedEnemyData& enemy) { return !enemy.isRevenged; });
}
