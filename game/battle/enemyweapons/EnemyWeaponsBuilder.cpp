/*
 * Turns the enemy weapons asset and the weapon entries of units and waves into templates, pools
 * and components. RegisterTemplates reads and checks the asset, then registers a builder function
 * for each bullet, rocket and impact. BuildScene reads it again to describe the pools, fill the
 * warm-up's lists and put the turret's trigger areas in place. For units and waves the work is
 * split in two: a Check method reports the first problem as a Status, and the matching Add method,
 * meant to run after it, applies the same values and ignores the result.
 */
#include "game/battle/enemyweapons/EnemyWeaponsBuilder.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/JsonSerializer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/AircraftBulletController.h"
#include "game/battle/enemyweapons/AircraftGunController.h"
#include "game/battle/enemyweapons/AircraftMachineGunController.h"
#include "game/battle/enemyweapons/AircraftQueueShootingGroup.h"
#include "game/battle/enemyweapons/EnemyFire.h"
#include "game/battle/enemyweapons/EnemyFireWarmup.h"
#include "game/battle/enemyweapons/EnemyRocketController.h"
#include "game/battle/enemyweapons/EnemyRocketLauncher.h"
#include "game/battle/enemyweapons/EnemyRocketPool.h"
#include "game/battle/enemyweapons/TargetsContainer.h"
#include "game/battle/levels/WaveBuilder.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/pools/BasicPoolableWrapper.h"
#include "game/core/pools/ObjectPooler.h"

namespace {

using engine::Json;

// ReadPoolType casts a name's position here to PoolType, so the order must follow the enum's
// values.
constexpr const char* PoolTypeNames[] = {"JetBullet",
                                         "TankBullet",
                                         "SoliderBullet",
                                         "BulletController",
                                         "HelicopterBullet",
                                         "InfraredBulletController",
                                         "InfraredRocketController",
                                         "AttackBulletPrefab"};

// "TankBullet" stands at index 1 and gives the PoolType of value 1. A value that is no string, or
// an unknown name, returns false and leaves out as it was.
bool ReadPoolType(const Json& value, PoolType& out) {
    if (!value.is_string()) return false;
    for (std::size_t i = 0; i < std::size(PoolTypeNames); ++i)
        if (value.get<std::string>() == PoolTypeNames[i]) {
            out = static_cast<PoolType>(i);
            return true;
        }
    return false;
}

// The key is missing, or holds a number of at least `least`.
bool NumberAtLeast(const Json& values, const char* key, double least) {
    // A missing key passes because the code that reads it supplies a default. With a least of 0, a
    // value of 0 passes, while -1 and the string "5" fail.
    const auto it = values.find(key);
    return it == values.end() || (it->is_number() && it->get<double>() >= least);
}

// Puts the asset's name in front, so a message seen far from here still tells which asset is
// wrong.
engine::Status Fail(const std::string& message) {
    return engine::Status::Fail(engine::Str(EnemyWeaponsBuilder::AssetName, ": ", message));
}

// The values of an entry applied onto a probe of the component: the first problem, or none.
template <class T> std::string ProbeProblem(const Json& values) {
    // The probe is a throwaway component that belongs to no scene object, so bad values are found
    // before anything real is built. T must be default constructible.
    T probe;
    const auto problems = engine::ApplyJson(values, probe);
    return problems.empty() ? std::string() : engine::Describe(problems.front());
}

void SetClip(engine::AudioSource& source, const char* clipName) {
    // Without an audio system, or when the clip is not found, the source is left without a clip
    // and nothing is reported.
    if (engine::AudioSystem* audio = engine::AudioSystem::TryCurrent())
        if (engine::Result<engine::AudioClip> clip = audio->Clips().Find(clipName))
            source.SetClip(clip.Value());
}

engine::SceneObject& Child(engine::SceneObject& parent, const char* name, bool active = true) {
    engine::SceneObject& child = parent.GetScene().CreateObject(name, &parent);
    // Set before the caller adds components, so what is added to an inactive child starts out on a
    // switched-off object.
    child.SetActive(active);
    return child;
}

void BuildBullet(engine::SceneObject& root, const Json& values, PoolType pool) {
    root.SetLayer(EnemyWeaponsBuilder::EnemyMunitionLayer);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics reports the bullet's contacts but does not push it
    // or pull it down.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetIsTrigger(true);
    collider.SetRadius(values.value("colliderRadius", 0.5f));
    // A trail only when one is authored: each new trail grows its points on its first flights,
    // which a battle's first volleys would pay for.
    engine::TrailRenderer* trail = nullptr;
    // A missing trailTime counts as 0, which leaves the trail handle empty.
    if (const float time = values.value("trailTime", 0.0f); time > 0.0f) {
        trail = &Child(root, "Trail").AddComponent<engine::TrailRenderer>();
        trail->SetTime(time);
    }
    auto& hitSound = Child(root, "HitSound", false).AddComponent<engine::AudioSource>();
    SetClip(hitSound, "bullet_player_hit");
    auto& bullet = root.AddComponent<AircraftBulletController>();
    (void)engine::ApplyJson(values, bullet); // checked when the asset was read
    // The type was parsed once by ReadAsset and is passed in, so the bullet carries the same value
    // as the pool item that BuildScene makes for it.
    bullet.poolType = pool;
    bullet.rb = body;
    bullet.trail = engine::Handle<engine::TrailRenderer>(trail);
    bullet.bulletPlayerHitSound = hitSound;
}

// Builds the object that EnemyRocketController expects: a kinematic trigger body plus one child
// for each look and sound it switches. The references at the end tie them together; the controller
// skips a part whose handle is empty.
void BuildRocket(engine::SceneObject& root, const Json& values) {
    root.SetLayer(EnemyWeaponsBuilder::EnemyMunitionLayer);
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<engine::BoxCollider>();
    collider.SetIsTrigger(true);
    // Used when the asset gives no colliderSize; the longest side lies along z. The elements are
    // read as floats without a test because ReadAsset has already refused anything else.
    engine::Vector3 size{1.0f, 1.0f, 3.0f};
    if (const auto it = values.find("colliderSize"); it != values.end() && it->is_array() && it->size() == 3)
        size = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
    collider.SetSize(size);
    // The children start as Launch would set them: intact look on, destroyed look and explosion
    // sound off.
    engine::SceneObject& complete = Child(root, "Complete");
    engine::SceneObject& destroyed = Child(root, "Destroyed", false);
    engine::SceneObject& destroyedSound = Child(root, "DestroyedSound", false);
    auto& explosion = destroyedSound.AddComponent<engine::AudioSource>();
    explosion.SetPlayOnAwake(true);
    SetClip(explosion, "enemy_rocket_explosion");
    auto& hitSound = Child(root, "HitSound", false).AddComponent<engine::AudioSource>();
    SetClip(hitSound, "rocket_hit");
    auto& rocket = root.AddComponent<EnemyRocketController>();
    (void)engine::ApplyJson(values, rocket);
    rocket.collider = collider;
    rocket.rb = body;
    rocket.completeContainer = complete;
    rocket.destroyedContainer = destroyed;
    rocket.destroyedSound = destroyedSound;
    rocket.bulletPlayerHitSound = hitSound;
}

void BuildImpact(engine::SceneObject& root, const Json& values) {
    // Does not play by itself, so an impact that is created only to fill the pool shows nothing.
    root.AddComponent<engine::ParticleSystem>().SetPlayOnAwake(false);
    auto& poolable = root.AddComponent<BasicPoolableWrapper>();
    // These defaults apply when the asset is silent: 10 and 100. EnemyFireWarmup fills the pool up
    // to its initial capacity, so a larger number here means more impacts made before the first
    // shot.
    poolable.initalCapacity = values.value("initalCapacity", 10);
    poolable.maxAmount = values.value("maxAmount", 100);
}

// The part of a bullet entry that the pools need, already parsed; the remaining values stay in the
// asset and are read by BuildBullet.
struct BulletKind {
    std::string name;
    PoolType pool = PoolType::JetBullet;
    int amountToPool = 0;
};

// What the asset lists, checked; the bullet kinds in the asset's order.
engine::Result<std::vector<BulletKind>> ReadAsset(Json& asset) {
    using Read = engine::Result<std::vector<BulletKind>>;
    auto loaded = engine::Resources::LoadJson(EnemyWeaponsBuilder::AssetName);
    if (!loaded) return Read::Fail(Fail(loaded.ErrorMessage()).ErrorMessage());
    // The whole document goes to the caller, who still needs the tables after the kinds are
    // returned. It is filled before the checks, so after a failure it may hold values that were
    // refused.
    asset = std::move(loaded).Value();
    if (!asset.is_object()) return Read::Fail(Fail("not a JSON object").ErrorMessage());
    std::vector<BulletKind> kinds;
    // All three tables must be present, though each may be empty; the loops below and the callers
    // index them without asking again.
    for (const char* table : {"bullets", "rockets", "impacts"})
        if (!asset.contains(table) || !asset[table].is_object())
            return Read::Fail(Fail(engine::Str(table, ": expected an object of templates")).ErrorMessage());
    for (const auto& [name, values] : asset["bullets"].items()) {
        BulletKind kind{name};
        if (!values.is_object() || !values.contains("poolType") ||
            !ReadPoolType(values["poolType"], kind.pool))
            return Read::Fail(Fail(engine::Str("bullets.", name, ": needs a poolType")).ErrorMessage());
        // The pooler is asked for bullets by type, so two kinds with one type could not be told
        // apart. The message names the earlier entry that already has it.
        for (const BulletKind& other : kinds)
            if (other.pool == kind.pool)
                return Read::Fail(
                    Fail(engine::Str("bullets.", name, ": shares its poolType with ", other.name))
                        .ErrorMessage());
        if (!NumberAtLeast(values, "amountToPool", 0.0) || !NumberAtLeast(values, "colliderRadius", 0.0) ||
            !NumberAtLeast(values, "trailTime", 0.0))
            return Read::Fail(
                Fail(engine::Str("bullets.", name,
                                 ": amountToPool, colliderRadius and trailTime are numbers of 0 or more"))
                    .ErrorMessage());
        // An entry without the key gets 20 bullets. An explicit 0 is accepted and asks for none up
        // front.
        kind.amountToPool = values.value("amountToPool", 20);
        if (std::string problem = ProbeProblem<AircraftBulletController>(values); !problem.empty())
            return Read::Fail(Fail(engine::Str("bullets.", name, ".", problem)).ErrorMessage());
        kinds.push_back(kind);
    }
    for (const auto& [name, values] : asset["rockets"].items()) {
        if (std::string problem = ProbeProblem<EnemyRocketController>(values); !problem.empty())
            return Read::Fail(Fail(engine::Str("rockets.", name, ".", problem)).ErrorMessage());
        const auto size = values.find("colliderSize");
        // Absent is fine, as BuildRocket has a default. [1, 1, 3] passes, while [1, 3] fails on
        // its length and [1, 1, -3] on its sign; the elements are looked at only once the length
        // is right.
        const bool sizeOk =
            size == values.end() || (size->is_array() && size->size() == 3 &&
                                     std::all_of(size->begin(), size->end(), [](const Json& v) {
                                         return v.is_number() && v.get<double>() >= 0.0;
                                     }));
        if (!sizeOk || !NumberAtLeast(values, "pooled", 0.0))
            return Read::Fail(Fail(engine::Str("rockets.", name,
                                               ": colliderSize is [x, y, z] of 0 or more, pooled a count"))
                                  .ErrorMessage());
    }
    for (const auto& [name, values] : asset["impacts"].items())
        if (!values.is_object() || !NumberAtLeast(values, "initalCapacity", 0.0) ||
            !NumberAtLeast(values, "maxAmount", 0.0))
            return Read::Fail(Fail(engine::Str("impacts.", name, ": initalCapacity and maxAmount are counts"))
                                  .ErrorMessage());
    // The areas are optional: a missing entry becomes an empty object, which passes, and
    // BuildScene then uses its own radii and height.
    const Json areas = asset.value("playerAreas", Json::object());
    // The very low bound on areaHeight makes this mostly a type check, so the areas may also be
    // centred below the turret's origin, at -5 for example.
    if (!areas.is_object() || !NumberAtLeast(areas, "hitAreaRadius", 0.0) ||
        !NumberAtLeast(areas, "closeAreaRadius", 0.0) || !NumberAtLeast(areas, "areaHeight", -1e6))
        return Read::Fail(
            Fail("playerAreas: the radii are numbers of 0 or more, the height a number").ErrorMessage());
    return kinds;
}

engine::Status CheckWeapon(const Json& weapon, std::size_t index) {
    // The index goes into each message, so a bad position in the third weapon reads
    // weapons[2].position.
    const std::string at = engine::Str("weapons[", index, "]");
    if (!weapon.is_object() || !weapon.contains("kind") || !weapon["kind"].is_string())
        return engine::Status::Fail(engine::Str(at, ": needs a kind"));
    // The names accepted here must match the branches in AddUnitWeapons: a kind known only here
    // would pass the check and leave the unit with an empty object.
    const std::string kind = weapon["kind"].get<std::string>();
    std::string problem;
    if (kind == "AircraftGunController")
        problem = ProbeProblem<AircraftGunController>(weapon);
    else if (kind == "AircraftMachineGunController")
        problem = ProbeProblem<AircraftMachineGunController>(weapon);
    else if (kind == "EnemyRocketLauncher")
        problem = ProbeProblem<EnemyRocketLauncher>(weapon);
    else
        return engine::Status::Fail(engine::Str(at, ".kind: unknown weapon '", kind, "'"));
    if (!problem.empty()) return engine::Status::Fail(engine::Str(at, ".", problem));
    // Optional; without it the weapon sits at the unit's origin. When present it must be exactly
    // three numbers, because AddUnitWeapons converts them without testing their type.
    if (const auto it = weapon.find("position"); it != weapon.end())
        if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
            !(*it)[2].is_number())
            return engine::Status::Fail(engine::Str(at, ".position: not [x, y, z]"));
    return engine::Status::Success();
}

} // namespace

// Templates

engine::Status EnemyWeaponsBuilder::RegisterTemplates(engine::SceneManager& scenes) {
    Json asset;
    auto kinds = ReadAsset(asset);
    // The whole asset is checked before the first registration, so a bad entry anywhere means that
    // no template is added.
    if (!kinds) return engine::Status::Fail(kinds.ErrorMessage());
    for (const BulletKind& kind : kinds.Value()) {
        // A name that is already registered is left alone, so calling this again for another
        // battle does no harm and does not replace the earlier template.
        if (scenes.HasTemplate(kind.name)) continue;
        // Copied, and captured by value below: the builder function runs at each later
        // instantiation, when this local asset no longer exists.
        const Json values = asset["bullets"][kind.name];
        const PoolType pool = kind.pool;
        scenes.RegisterTemplate(
            kind.name, [values, pool](engine::SceneObject& root) { BuildBullet(root, values, pool); });
    }
    for (const auto& entry : asset["rockets"].items()) {
        if (scenes.HasTemplate(entry.key())) continue;
        const Json values = entry.value();
        scenes.RegisterTemplate(entry.key(),
                                [values](engine::SceneObject& root) { BuildRocket(root, values); });
    }
    for (const auto& entry : asset["impacts"].items()) {
        if (scenes.HasTemplate(entry.key())) continue;
        const Json values = entry.value();
        scenes.RegisterTemplate(entry.key(),
                                [values](engine::SceneObject& root) { BuildImpact(root, values); });
    }
    return engine::Status::Success();
}

// The battle scene

void EnemyWeaponsBuilder::BuildScene(engine::SceneObject& root, ObjectPooler& pooler,
                                     BattleGunSystemManager& turret) {
    engine::Scene& scene = root.GetScene();
    scene.CreateObject("TargetsContainer", &root).AddComponent<TargetsContainer>();
    scene.CreateObject("EnemyRocketPool", &root).AddComponent<EnemyRocketPool>();
    EnemyFireWarmup& warmup = scene.CreateObject("EnemyFireWarmup", &root).AddComponent<EnemyFireWarmup>();

    Json asset;
    // If the read fails here, the scene is still built: no pool items are added, the warm-up gets
    // no templates and the areas take their defaults.
    auto kinds = ReadAsset(asset); // read and checked when the templates were registered
    if (kinds) {
        for (const BulletKind& kind : kinds.Value()) {
            ObjectPoolItem item;
            item.type = kind.pool;
            item.amountToPool = kind.amountToPool;
            item.shouldExpand = true;
            // Each kind gets its own container object under the pooler, named after the template,
            // such as Pool_ followed by the kind's name.
            item.container = scene.CreateObject("Pool_" + kind.name, &pooler.Owner());
            item.objectToPool = kind.name;
            pooler.objectPoolItems.push_back(std::move(item));
        }
        // A rocket entry without "pooled" has 8 made ahead, and one with 3 has 3. The clamp at 0
        // keeps the cast to an unsigned count from wrapping to a huge number.
        for (const auto& [name, values] : asset["rockets"].items())
            warmup.rockets.push_back(
                {name, static_cast<std::size_t>(std::max(values.value("pooled", 8), 0))});
        for (const auto& [name, values] : asset["impacts"].items())
            warmup.impactTemplates.push_back(name);
    }

    // After a failed read the asset may hold refused values, so an empty object is used instead
    // and the defaults below apply.
    const Json areas = kinds ? asset.value("playerAreas", Json::object()) : Json::object();
    // Makes one trigger sphere as a child of the turret. The tag matters most:
    // EnemyRocketController::OnTriggerEnter tells a hit from a near pass by it.
    const auto area = [&](const char* name, const char* tag, float radius, float height) {
        engine::SceneObject& object = scene.CreateObject(name, &turret.Owner());
        object.SetTag(tag);
        object.SetLayer(PlayerAreaLayer);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(radius);
        sphere.SetCenter({0.0f, height, 0.0f});
    };
    // With the defaults both spheres share a centre 2 units up, with radii of 6 and 25. A rocket
    // from outside therefore enters the wide one first, which counts as passing by, and then the
    // narrow one, which is the hit.
    area("PlayerHitArea", EnemyFire::PlayerTag, areas.value("hitAreaRadius", 6.0f),
         areas.value("areaHeight", 2.0f));
    area("PlayerBulletCloseArea", EnemyFire::PlayerBulletCloseAreaTag, areas.value("closeAreaRadius", 25.0f),
         areas.value("areaHeight", 2.0f));

    // The pairs listed here stop meeting. Munitions against the player areas is deliberately not
    // among them, because that contact is how enemy fire reaches the turret.
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::TryCurrent()) {
        physics->IgnoreLayerCollision(EnemyMunitionLayer, EnemyMunitionLayer);
        physics->IgnoreLayerCollision(EnemyMunitionLayer, WaveBuilder::EnemyUnitLayer);
        physics->IgnoreLayerCollision(PlayerAreaLayer, WaveBuilder::EnemyUnitLayer);
        physics->IgnoreLayerCollision(PlayerAreaLayer, 0); // the player's own shells
        physics->IgnoreLayerCollision(PlayerAreaLayer, PlayerAreaLayer);
        // Enemy munitions and the turret's areas pass through the ground and the water.
        physics->IgnoreLayerCollision(EnemyMunitionLayer, BattleLayers::Terrain);
        physics->IgnoreLayerCollision(PlayerAreaLayer, BattleLayers::Terrain);
    }
}

// Units

engine::Status EnemyWeaponsBuilder::CheckUnitWeapons(const Json& weapons) {
    // A unit without weapons is valid, while any other value that is not a list is refused.
    if (weapons.is_null()) return engine::Status::Success();
    if (!weapons.is_array()) return engine::Status::Fail("weapons: expected a list");
    // Stops at the first bad weapon and returns its message unchanged, so later problems show up
    // only after that one is solved.
    for (std::size_t i = 0; i < weapons.size(); ++i)
        if (engine::Status checked = CheckWeapon(weapons[i], i); !checked) return checked;
    return engine::Status::Success();
}

// Expects weapons that passed CheckUnitWeapons. Each becomes a child object of the unit, so it
// moves with the unit, and a value that is not a list adds nothing.
void EnemyWeaponsBuilder::AddUnitWeapons(engine::SceneObject& unit, AircraftController& controller,
                                         const Json& weapons) {
    if (!weapons.is_array()) return;
    int index = 0;
    for (const Json& weapon : weapons) {
        engine::SceneObject& object = unit.GetScene().CreateObject(engine::Str("Weapon", index++), &unit);
        // A local position, so the offset is measured from the unit and not from the scene's
        // origin.
        if (const auto it = weapon.find("position"); it != weapon.end() && it->is_array() && it->size() == 3)
            object.GetTransform().SetLocalPosition(
                {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()});
        // The two gun kinds are handed the controller here. The rocket launcher is not, since it
        // looks for an AircraftController among its parents in its own Awake.
        const std::string kind = weapon.value("kind", std::string());
        if (kind == "AircraftGunController") {
            auto& gun = object.AddComponent<AircraftGunController>();
            (void)engine::ApplyJson(weapon, gun); // checked when the enemy was read
            gun.aircraftController = controller;
        } else if (kind == "AircraftMachineGunController") {
            auto& gun = object.AddComponent<AircraftMachineGunController>();
            (void)engine::ApplyJson(weapon, gun);
            gun.aircraftController = controller;
        } else if (kind == "EnemyRocketLauncher") {
            (void)engine::ApplyJson(weapon, object.AddComponent<EnemyRocketLauncher>());
        }
    }
}

// Waves

engine::Status EnemyWeaponsBuilder::CheckQueueShootingGroup(const Json& group, int unitCount) {
    // A wave without a shooting group is valid.
    if (group.is_null()) return engine::Status::Success();
    if (const std::string problem = ProbeProblem<AircraftQueueShootingGroup>(group); !problem.empty())
        return engine::Status::Fail(engine::Str("queueShootingGroup.", problem));
    const auto it = group.find("units");
    if (it == group.end() || !it->is_array())
        return engine::Status::Fail("queueShootingGroup.units: expected a list of unit indexes");
    // Valid indexes run from 0 to unitCount - 1: with 4 units, 3 passes and 4 fails. The integer
    // test comes first, so a string or a fraction is refused before it is converted.
    for (const Json& index : *it)
        if (!index.is_number_integer() || index.get<int>() < 0 || index.get<int>() >= unitCount)
            return engine::Status::Fail("queueShootingGroup.units: not the index of one of the units");
    return engine::Status::Success();
}

// The indexes refer to the order of units, so the caller must pass the same order that was counted
// for CheckQueueShootingGroup, with no null entries, as each chosen one is dereferenced.
void EnemyWeaponsBuilder::AddQueueShootingGroup(engine::SceneObject& wave, const Json& group,
                                                const std::vector<engine::SceneObject*>& units) {
    if (!group.is_object()) return;
    auto& shooting = wave.AddComponent<AircraftQueueShootingGroup>();
    (void)engine::ApplyJson(group, shooting);
    for (const Json& index : group.value("units", Json::array())) {
        const int i = index.get<int>();
        // Skips an index beyond the units actually made, which guards the access below if fewer
        // exist than were checked.
        if (i < 0 || i >= static_cast<int>(units.size())) continue;
        // Inactive objects are searched too, so a unit that is still switched off contributes its
        // gun. A unit without a machine gun adds nothing, and an index listed twice adds its gun
        // twice.
        if (auto* gun =
                units[static_cast<std::size_t>(i)]->GetComponentInChildren<AircraftMachineGunController>(
                    engine::IncludeInactive::Yes))
            shooting.aircraftMachineGunControllers.emplace_back(gun);
    }
}
