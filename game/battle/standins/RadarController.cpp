/*
 * Keeps two separate lists of handles, for enemies and for rockets, that callers fill and empty by
 * transform. Awake makes this object the one Instance() returns.
 */
#include "game/battle/standins/RadarController.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace {

void Remove(std::vector<engine::Handle<engine::Transform>>& list, engine::Transform& target) {
    const engine::Handle<engine::Transform> handle(&target);
    auto it = std::find(list.begin(), list.end(), handle);
    // Erases the first match only: a target added twice is still listed once afterwards. A target
    // that is not listed changes nothing.
    if (it != list.end()) list.erase(it);
}

} // namespace

void RadarController::Awake() {
    instance = engine::Handle<RadarController>(this);
    enemies.reserve(ReservedEnemies); // a wave adds its units without growing the list
    rockets.reserve(ReservedEnemies);
}

void RadarController::AddEnemyToList(engine::Transform& target) {
    enemies.emplace_back(&target);
}

void RadarController::RemoveEnemyFromList(engine::Transform& target) {
    Remove(enemies, target);
}

void RadarController::AddRocketToList(engine::Transform& target) {
    rockets.emplace_back(&target);
}

void RadarController::RemoveRocketFromList(engine::Transform& target) {
    Remove(rockets, target);
}

void RadarController::ClearLists() {
    enemies.clear();
    rockets.clear();
}
