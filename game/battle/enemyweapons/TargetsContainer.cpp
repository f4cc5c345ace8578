/*
 * Keeps non-owned pointers in insertion order; a target added twice is held twice, and each
 * removal drops one entry, or nothing when absent.
 */
#include "game/battle/enemyweapons/TargetsContainer.h"

#include <algorithm>

void TargetsContainer::Awake() {
    targetables.reserve(ReservedTargets); // rockets join mid-battle without growing the list
}

void TargetsContainer::AddTargetable(ITargetable& targetable) {
    targetables.push_back(&targetable);
}

void TargetsContainer::RemoveTargetable(ITargetable& targetable) {
    auto it = std::find(targetables.begin(), targetables.end(), &targetable);
    if (it != targetables.end()) targetables.erase(it);
}
