/*
 * Finds a wave's units by walking the object tree, starts them and answers which are alive and
 * departed. RefreshAircraftControllers fills the handle list that the starting and target methods
 * read, so it has to run before StartWave. Handles are resolved at each use, since a unit may be
 * gone by then.
 */
#include "game/battle/levels/WaveController.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/AircraftQueueShootingGroup.h"

namespace {

// Goes depth first and stops at an inactive or destroyed object, so nothing below it is listed
// either.
void CollectActiveUnits(const engine::Transform& node, std::vector<engine::Handle<AircraftController>>& out) {
    const engine::SceneObject& object = node.Owner();
    if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
    if (AircraftController* unit = object.GetComponent<AircraftController>()) out.emplace_back(unit);
    for (const engine::Transform* child : node.Children())
        CollectActiveUnits(*child, out);
}

} // namespace

// Groups are destroyed rather than hidden, so a later call with support cannot bring them back. At
// 31 the second group goes, at 32 it stays.
void MissileEnemyGroups::Toggle(bool supportAvailable, int totalLevelNumber) {
    if (!supportAvailable) {
        if (engine::SceneObject* group = additionalEnemiesForMissiles.Get()) group->Destroy();
        if (engine::SceneObject* group = additionalEnemiesForMissilesAfterLevel32.Get()) group->Destroy();
        return;
    }
    if (totalLevelNumber < 32)
        if (engine::SceneObject* group = additionalEnemiesForMissilesAfterLevel32.Get()) group->Destroy();
}

void WaveController::RefreshAircraftControllers() {
    aircraftControllers.clear();
    CollectActiveUnits(GetTransform(), aircraftControllers);
    // Reserves double to leave room for units that join later: 5 units in a fresh wave reserve 10
    // places.
    if (aliveUnits.capacity() < aircraftControllers.size()) {
        aliveUnits.reserve(aircraftControllers.size() * 2);
        aliveTargets.reserve(aircraftControllers.size() * 2);
    }
}

// Searches into a local list, leaving the shared one untouched for callers that are using it.
bool WaveController::HasActiveUnit() const {
    std::vector<engine::Handle<AircraftController>> found;
    CollectActiveUnits(GetTransform(), found);
    return !found.empty();
}

// Works from the list as last refreshed; units that became active since then are not started.
void WaveController::StartWave() {
    if (AircraftQueueShootingGroup* group = GetComponent<AircraftQueueShootingGroup>()) group->InitGroups();
    for (const engine::Handle<AircraftController>& handle : aircraftControllers)
        if (AircraftController* unit = handle.Get(); unit != nullptr && unit->Owner().ActiveInHierarchy())
            unit->StartAircraft();
}

std::span<AircraftController* const> WaveController::GetAliveAircrafts() {
    // Without a main unit the list stays as last refreshed, so units added later are not answered.
    if (mainAircraftController) RefreshAircraftControllers();
    aliveUnits.clear();
    for (const engine::Handle<AircraftController>& handle : aircraftControllers)
        if (AircraftController* unit = handle.Get();
            unit != nullptr && unit->IsAlive() && unit->isAircraftStarted)
            aliveUnits.push_back(unit);
    return aliveUnits;
}

// Has the same order as the aircraft list, and refills that list too, ending earlier answers from
// it.
std::span<engine::Transform* const> WaveController::GetAliveTargets() {
    aliveTargets.clear();
    for (AircraftController* unit : GetAliveAircrafts())
        aliveTargets.push_back(&unit->GetTransform());
    return aliveTargets;
}

void WaveController::KillAllTargets() {
    // Copied first: a death may refresh the lists.
    const std::span<AircraftController* const> alive = GetAliveAircrafts();
    const std::vector<engine::Handle<AircraftController>> handles(alive.begin(), alive.end());
    // Resolved one by one, because an earlier death may have removed a later unit.
    for (const engine::Handle<AircraftController>& handle : handles)
        if (AircraftController* unit = handle.Get()) unit->ForceKill();
}

bool WaveController::Holds(const AircraftController& unit) const {
    return unit.GetTransform().IsChildOf(GetTransform());
}
