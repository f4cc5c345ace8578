/*
 * Turns a wave template that was already read into scene objects, in two stages. Make does the
 * reading from assets: it gathers the enemies of the four unit lists and follows junctions until
 * the set of paths is closed, so the at() lookups made while building find their names. The build
 * methods are const and work from those maps, which lets one builder fill many roots. All three
 * entry points end in BuildUnits, which makes or reuses a path copy first and then the unit that
 * follows it.
 */
#include "game/battle/levels/WaveBuilder.h"

#include <set>

#include "engine/json/JsonSerializer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/Node.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemies/kinds/EnemyKinds.h"
#include "game/battle/enemyweapons/EnemyWeaponsBuilder.h"
#include "game/battle/levels/ShipWaveController.h"
#include "game/battle/levels/WaveController.h"
#include "game/battle/levels/WaveInifiniteSpawner.h"

namespace {

// A tuple gives the map key the ordering that the vector itself is not relied on for. The
// comparison is exact, so offsets that differ by a tiny fraction still get separate path copies.
std::tuple<float, float, float> Key(engine::Vector3 v) {
    return {v.x, v.y, v.z};
}

} // namespace

// Fails on the first enemy or path that cannot be read, with the wave's file put before the inner
// error. The caller gets either a complete builder or none.
engine::Result<std::shared_ptr<const WaveBuilder>> WaveBuilder::Make(WaveTemplate wave) {
    using Made = engine::Result<std::shared_ptr<const WaveBuilder>>;
    auto builder = std::make_shared<WaveBuilder>();
    const std::string file = engine::Str(LevelAssets::WavesFolder, wave.name);
    std::vector<std::string> pathNames;
    // The extra and repeating groups are read here too, although they may be dropped or used much
    // later, so that building them needs no further reading.
    for (const auto* group : {&wave.units, &wave.additionalEnemiesForMissiles,
                              &wave.additionalEnemiesForMissilesAfterLevel32, &wave.respawnUnits})
        for (const WaveUnit& unit : *group) {
            if (!builder->enemies.contains(unit.enemy)) {
                engine::Result<EnemyTemplate> enemy = LevelAssets::ReadEnemy(unit.enemy);
                if (!enemy) return Made::Fail(engine::Str(file, ": ", enemy.ErrorMessage()));
                builder->enemies.emplace(unit.enemy, std::move(enemy).Value());
            }
            pathNames.push_back(unit.path);
        }
    // A worklist rather than recursion. The contains check removes duplicates and ends cycles: if
    // A leads to B and B back to A, A is read and pushes B, B is read and pushes A, and the second
    // A is skipped.
    while (!pathNames.empty()) {
        const std::string name = std::move(pathNames.back());
        pathNames.pop_back();
        if (builder->paths.contains(name)) continue;
        engine::Result<PathTemplate> path = LevelAssets::ReadPath(name);
        if (!path) return Made::Fail(engine::Str(file, ": ", path.ErrorMessage()));
        // The junctions are queued before the path is moved into the map below, which would leave
        // nothing to read here.
        for (const PathTemplate::Junction& junction : path.Value().junctions)
            pathNames.push_back(junction.to);
        builder->paths.emplace(name, std::move(path).Value());
    }
    // A junction's far end must be a point of the path it leads to.
    for (const auto& [name, path] : builder->paths)
        for (const PathTemplate::Junction& junction : path.junctions)
            if (junction.toPoint >= static_cast<int>(builder->paths.at(junction.to).points.size()))
                return Made::Fail(engine::Str(LevelAssets::PathsFolder, name, ": junction to ", junction.to,
                                              " names point ", junction.toPoint,
                                              ", which that path does not have"));
    // Moved only now, because the loops above go through the wave's own lists.
    builder->wave = std::move(wave);
    return std::shared_ptr<const WaveBuilder>(std::move(builder));
}

// Fills a root that becomes the wave's template. The units list keeps the order of wave.units,
// which both the main unit's index and the queue shooting group work from.
void WaveBuilder::BuildWave(engine::SceneObject& root) const {
    WaveController& controller = root.AddComponent<WaveController>();
    std::vector<engine::SceneObject*> units;
    BuildUnits(root, wave.units, &units);
    // With three units, a mainUnit of 2 picks the last one, while -1 or 3 leaves the handle empty
    // and the wave has no main unit.
    if (wave.mainUnit >= 0 && wave.mainUnit < static_cast<int>(units.size()))
        controller.mainAircraftController =
            units[static_cast<std::size_t>(wave.mainUnit)]->GetComponent<AircraftController>();
    EnemyWeaponsBuilder::AddQueueShootingGroup(root, wave.queueShootingGroup, units);
    // These units are not added to the list above, so they can be neither the main unit nor
    // members of the queue group.
    controller.missileEnemies.additionalEnemiesForMissiles =
        BuildGroup(root, "AdditionalEnemiesForMissiles", wave.additionalEnemiesForMissiles);
    controller.missileEnemies.additionalEnemiesForMissilesAfterLevel32 = BuildGroup(
        root, "AdditionalEnemiesForMissilesAfterLevel32", wave.additionalEnemiesForMissilesAfterLevel32);
    // Only the names are handed over; no variant objects are made here.
    controller.shipWave = wave.shipWave;
    controller.beachWave = wave.beachWave;
    controller.desertWave = wave.desertWave;
    // The first group is built in place under the wave, so the wave's own search for units finds
    // it. Later copies come from the template named here.
    if (HasRespawnGroup()) {
        WaveInifiniteSpawner& spawner = root.AddComponent<WaveInifiniteSpawner>();
        spawner.maxRespawnAmount = wave.maxRespawnAmount;
        spawner.respawnWave = BuildGroup(root, "RespawnGroup", wave.respawnUnits);
        spawner.respawnTemplate = LevelAssets::RespawnTemplateName(wave.name);
    }
}

// A variant gets just its units and the two extra groups. Its main unit, queue group, own variants
// and repeating group are not built, because the wave above it runs the fight.
void WaveBuilder::BuildVariant(engine::SceneObject& root) const {
    ShipWaveController& controller = root.AddComponent<ShipWaveController>();
    BuildUnits(root, wave.units, nullptr);
    controller.missileEnemies.additionalEnemiesForMissiles =
        BuildGroup(root, "AdditionalEnemiesForMissiles", wave.additionalEnemiesForMissiles);
    controller.missileEnemies.additionalEnemiesForMissilesAfterLevel32 = BuildGroup(
        root, "AdditionalEnemiesForMissilesAfterLevel32", wave.additionalEnemiesForMissilesAfterLevel32);
}

// Puts the units straight under the root, since the root itself takes the place of the
// "RespawnGroup" object.
void WaveBuilder::BuildRespawnGroup(engine::SceneObject& root) const {
    BuildUnits(root, wave.respawnUnits, nullptr);
}

// Returns null for an empty list, so no empty object is made and the handle that receives it has
// nothing to destroy later.
engine::SceneObject* WaveBuilder::BuildGroup(engine::SceneObject& root, const char* name,
                                             const std::vector<WaveUnit>& units) const {
    if (units.empty()) return nullptr;
    engine::SceneObject& group = root.GetScene().CreateObject(name, &root);
    BuildUnits(group, units, nullptr);
    return &group;
}

void WaveBuilder::BuildUnits(engine::SceneObject& parent, const std::vector<WaveUnit>& units,
                             std::vector<engine::SceneObject*>* made) const {
    // The table lives for one parent only. Units of the same parent share paths, but no unit
    // follows a path lying under another group, so a group can be destroyed without pulling a path
    // from units elsewhere.
    PathCopies copies;
    int index = 0;
    for (const WaveUnit& unit : units) {
        engine::SplineComputer& path = PathCopy(parent, unit.path, unit.offset, copies);
        engine::SceneObject& object = BuildUnit(parent, unit, path, index++);
        if (made != nullptr) made->push_back(&object);
    }
}

// Returns the copy already made for this name and offset, or makes it together with the paths its
// junctions lead to. Two units on one path at offset 0 share a copy; a third at (5, 0, 0) gets its
// own.
engine::SplineComputer& WaveBuilder::PathCopy(engine::SceneObject& parent, const std::string& name,
                                              engine::Vector3 offset, PathCopies& copies) const {
    const auto key = std::make_pair(name, Key(offset));
    if (auto found = copies.find(key); found != copies.end()) return *found->second;
    const PathTemplate& path = paths.at(name);
    engine::SceneObject& object = parent.GetScene().CreateObject("Path_" + name, &parent);
    object.GetTransform().SetLocalPosition(offset);
    engine::SplineComputer& spline = object.AddComponent<engine::SplineComputer>();
    spline.SetType(path.type);
    spline.SetClosed(path.closed);
    spline.SetPoints(path.points);
    for (const PathTemplate::LookArea& area : path.lookAreas) {
        // Each look area has its own group, so its enter and exit stay a pair. Both fire only for
        // forward travel.
        engine::SplineTriggerGroup& group = spline.AddTriggerGroup("LookPlayerArea");
        group.AddTrigger(area.enter, engine::SplineTriggerType::Forward, "Entered");
        group.AddTrigger(area.exit, engine::SplineTriggerType::Forward, "Exit");
    }
    // Must come before the junctions are followed: a path that leads back here then finds this
    // entry, where it would otherwise recurse without end.
    copies.emplace(key, &spline);
    for (const PathTemplate::Junction& junction : path.junctions) {
        // The target takes the same offset, which keeps the joined paths in their authored
        // position to each other.
        engine::SplineComputer& target = PathCopy(parent, junction.to, offset, copies);
        engine::SceneObject& nodeObject = parent.GetScene().CreateObject("Junction_" + junction.to, &object);
        engine::Node& node = nodeObject.AddComponent<engine::Node>();
        // The first connection is the path passed, the second the way on.
        node.AddConnection(spline, junction.point);
        node.AddConnection(target, junction.toPoint);
    }
    return spline;
}

// Assembles one unit under the parent. The index makes the names of units with the same enemy
// differ, as in "Unit0_" and "Unit1_".
engine::SceneObject& WaveBuilder::BuildUnit(engine::SceneObject& parent, const WaveUnit& unit,
                                            engine::SplineComputer& path, int index) const {
    const EnemyTemplate& enemy = enemies.at(unit.enemy);
    engine::Scene& scene = parent.GetScene();
    engine::SceneObject& object = scene.CreateObject(engine::Str("Unit", index, "_", enemy.name), &parent);
    object.SetActive(unit.active);
    object.SetLayer(EnemyUnitLayer);

    // The kind's controller comes first, so it listens before the unit announces its creation.
    EnemyKinds::AddController(object, enemy.kind);

    AircraftController& controller = object.AddComponent<AircraftController>();
    // Checked when the enemy was read.
    (void)engine::ApplyJson(enemy.aircraftController, controller);
    // Set after the authored JSON, so these values win over anything it holds.
    controller.enemyType = enemy.enemyType;
    // With 2 seconds authored for the enemy, a unit delay of -1 keeps 2, while 0 replaces it and
    // means no delay.
    if (unit.startDelay >= 0.0f) controller.startDelay = unit.startDelay;
    EnemyWeaponsBuilder::AddUnitWeapons(object, controller, enemy.weapons);

    engine::SplineFollower& follower = object.AddComponent<engine::SplineFollower>();
    follower.SetSpline(path);
    // Taken from the unit's first path, even when junctions lead on to paths with another wrap
    // mode.
    follower.SetWrapMode(paths.at(unit.path).wrap);
    // Building a unit must not set it moving; it only gets its path and starting percent here.
    follower.SetFollow(false);
    follower.SetPercent(unit.startPercent);
    controller.splineFollower = follower;

    // A trigger on a kinematic body without gravity reports hits, but physics neither pushes the
    // unit off its path nor lets it fall.
    engine::SphereCollider& hitArea = object.AddComponent<engine::SphereCollider>();
    hitArea.SetIsTrigger(true);
    hitArea.SetRadius(enemy.colliderRadius);
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);

    engine::SceneObject& complete = scene.CreateObject("Complete", &object);
    engine::SceneObject& destroyed = scene.CreateObject("Destroyed", &object);
    destroyed.SetActive(false);
    engine::SceneObject& particles = scene.CreateObject("Particles", &object);
    controller.completeContainer = complete;
    controller.destroyedContainer = destroyed;
    controller.particleContainer = particles;
    for (int i = 0; i < enemy.damageMarks; ++i) {
        // The marks hang under the Complete object, so hiding that hides them too. They start
        // inactive, and a count of 0 makes none.
        engine::SceneObject& mark = scene.CreateObject(engine::Str("DamageMark", i), &complete);
        mark.SetActive(false);
        controller.damagedIndicators.emplace_back(&mark);
    }
    // Comes last, because the parts are given a controller whose containers, follower and weapons
    // are already set.
    EnemyKinds::BuildParts(object, controller, enemy.kind);
    return object;
}
