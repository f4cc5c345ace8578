/*
 * Turns the support asset into scene content in two separate steps, each with its own load of the
 * asset. RegisterTemplates stores factories for the rocket and the card models, which run when
 * something instantiates them by name. Build creates the drone, indicator and helper objects at
 * once and links them through handles. DroneController::Initialize looks its card model up by
 * template name, so registration has to come before a drone is set up.
 */
#include "game/battle/support/DroneHelperBuilder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/json/JsonSerializer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineComputer.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/levels/LevelAssets.h"
#include "game/battle/support/DroneController.h"
#include "game/battle/support/DroneManager.h"
#include "game/battle/support/DroneMovementController.h"
#include "game/battle/support/DroneQuadripleRocketLauncher.h"
#include "game/battle/support/DroneRocketController.h"
#include "game/battle/support/DroneSingleRocketLauncher.h"
#include "game/battle/support/DroneTripleRocketLauncher.h"
#include "game/battle/support/DroneUIIndicator.h"
#include "game/battle/support/HelperSystemManager.h"
#include "game/battle/support/HelperSystemMovement.h"
#include "game/core/base/GameExceptions.h"

namespace {

using engine::Json;

// Moves the tree out of the load result, so the caller owns it. A failed load and a root of
// another type, such as a list, both throw, which lets callers use find on the result without a
// check.
Json LoadAsset() {
    engine::Result<Json> json = engine::Resources::LoadJson(DroneHelperBuilder::AssetName);
    if (!json)
        throw InspectorInitializationException(
            engine::Str("drones and helpers ", DroneHelperBuilder::AssetName, ": ", json.ErrorMessage()));
    if (!json.Value().is_object())
        throw InspectorInitializationException(
            engine::Str("drones and helpers ", DroneHelperBuilder::AssetName, ": not a JSON object"));
    return std::move(json).Value();
}

// The group of `json` (an empty one when it lacks it) applied onto the record through T's list.
template <class T> void Apply(const Json& json, const char* group, T& record) {
    // A missing group is no error: the record keeps the values it already has, so the asset needs
    // to name only the groups it changes.
    const auto it = json.find(group);
    if (it == json.end()) return;
    const engine::JsonProblems problems = engine::ApplyJson(*it, record);
    // Only the first problem goes into the message, so an asset with several bad fields reveals
    // them one load at a time.
    if (!problems.empty())
        throw InspectorInitializationException(engine::Str("drones and helpers ",
                                                           DroneHelperBuilder::AssetName, ": ", group, ".",
                                                           engine::Describe(problems.front())));
}

// The readers below convert a value right after their type check and rely on this call not
// returning.
[[noreturn]] void Broken(const std::string& where, const char* problem) {
    throw InspectorInitializationException(
        engine::Str("drones and helpers ", DroneHelperBuilder::AssetName, ": ", where, ": ", problem));
}

// A missing key gives an empty string, so a caller that needs a value must test for it, as the
// kind checks do. The where prefix brings its own trailing dot, because prefix and key are joined
// as they stand.
std::string ReadString(const Json& json, const char* key, const std::string& where) {
    const auto it = json.find(key);
    if (it == json.end()) return {};
    if (!it->is_string()) Broken(where + key, "not a string");
    return it->get<std::string>();
}

// The fallback covers a missing key only; a number written as a string throws. Whole numbers are
// accepted, so 1 reads as 1.0.
float ReadFloat(const Json& json, const char* key, float fallback, const std::string& where) {
    const auto it = json.find(key);
    if (it == json.end()) return fallback;
    if (!it->is_number()) Broken(where + key, "not a number");
    return it->get<float>();
}

// [0, 1.5, 2] becomes x 0, y 1.5, z 2, while [0, 1.5] is refused. The size test must stay ahead of
// the others, which index the elements directly.
engine::Vector3 ReadPosition(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
        !value[2].is_number())
        throw InspectorInitializationException(engine::Str(
            "drones and helpers ", DroneHelperBuilder::AssetName, ": ", where, ": not [x, y, z]"));
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// Picks the launcher class by kind and applies that class's own group; the group of the base class
// is left to BuildDroneModel. A new kind needs a branch here and a place in the check in
// RegisterTemplates, which would otherwise refuse it.
DroneRocketLauncher& AddLauncher(engine::SceneObject& root, const Json& model, const std::string& name) {
    const std::string kind = ReadString(model, "kind", "droneModels." + name + ".");
    if (kind == "Single") {
        auto& launcher = root.AddComponent<DroneSingleRocketLauncher>();
        Apply(model, "DroneSingleRocketLauncher", launcher);
        return launcher;
    }
    if (kind == "Triple") {
        auto& launcher = root.AddComponent<DroneTripleRocketLauncher>();
        Apply(model, "DroneTripleRocketLauncher", launcher);
        return launcher;
    }
    if (kind == "Quadriple") {
        auto& launcher = root.AddComponent<DroneQuadripleRocketLauncher>();
        Apply(model, "DroneQuadripleRocketLauncher", launcher);
        return launcher;
    }
    throw InspectorInitializationException(engine::Str("drones and helpers ", DroneHelperBuilder::AssetName,
                                                       ": droneModels.", name,
                                                       ": kind must be Single, Triple or Quadriple"));
}

// A drone card model: its root carries the launcher, a launch point per authored position.
void BuildDroneModel(engine::SceneObject& root, const Json& model, const std::string& name) {
    DroneRocketLauncher& launcher = AddLauncher(root, model, name);
    // Fills the fields of the launcher base from a second group, after AddLauncher has applied the
    // group of the specific kind.
    Apply(model, "DroneRocketLauncher", launcher);
    const auto positions = model.find("launchPositions");
    // The list is optional: without it the model is still built, and no launch points are added.
    if (positions == model.end()) return;
    if (!positions->is_array()) Broken("droneModels." + name + ".launchPositions", "not a list");
    int index = 0;
    for (const Json& position : *positions) {
        engine::SceneObject& point =
            root.GetScene().CreateObject(engine::Str("LaunchPosition_", index), &root);
        // The position is local to the model's root, so the point travels with the drone the model
        // hangs under.
        point.GetTransform().SetLocalPosition(
            ReadPosition(position, engine::Str("droneModels.", name, ".launchPositions")));
        // Appended in asset order, so the first authored position is both LaunchPosition_0 and the
        // first added to the list.
        launcher.launchPositions.emplace_back(&point.GetTransform());
        ++index;
    }
}

// A kinematic trigger sphere tagged "rocket" with a trail.
void BuildDroneRocket(engine::SceneObject& root, const Json& values) {
    root.SetTag(SelfGuidedDefenceRocket::Tag);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Being kinematic and free of gravity, the body is not moved by forces, so the rocket's motion
    // has to come from code.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetIsTrigger(true);
    // A negative radius is raised to zero: -2 becomes 0, while 1.5 stays as it is. The trail time
    // below is limited the same way.
    collider.SetRadius(std::max(0.0f, ReadFloat(values, "colliderRadius", 1.0f, "droneRocket.")));
    engine::SceneObject& trailObject = root.GetScene().CreateObject("Trail", &root);
    auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
    trail.SetTime(std::max(0.0f, ReadFloat(values, "trailTime", 0.4f, "droneRocket.")));
    auto& rocket = root.AddComponent<DroneRocketController>();
    rocket.rb = engine::Handle<engine::Rigidbody>(&body);
    rocket.trail = engine::Handle<engine::TrailRenderer>(&trail);
    // The controller's own fields sit in a nested group inside the same droneRocket object that
    // holds the radius and the trail time.
    Apply(values, "DroneRocketController", rocket);
}

} // namespace

void DroneHelperBuilder::RegisterTemplates(engine::SceneManager& scenes) {
    // The rocket template doubles as the mark that this work is done: once it exists, the drone
    // models are taken as registered too and the asset is not loaded again.
    if (scenes.HasTemplate(DroneRocketTemplate)) return;
    const Json asset = LoadAsset();
    // Every value the templates read is checked first: a broken one fails the load, before
    // anything is registered, not the first drone of a battle.
    const auto rocketValues = asset.find("droneRocket");
    if (rocketValues != asset.end() && !rocketValues->is_object()) Broken("droneRocket", "not an object");
    // An absent entry becomes an empty object, and the rocket is then built from the fallbacks,
    // radius 1 and trail time 0.4.
    const Json rocket = rocketValues != asset.end() ? *rocketValues : Json::object();
    (void)ReadFloat(rocket, "colliderRadius", 1.0f, "droneRocket.");
    (void)ReadFloat(rocket, "trailTime", 0.4f, "droneRocket.");
    const auto models = asset.find("droneModels");
    const Json noModels = Json::object();
    if (models != asset.end() && !models->is_object()) Broken("droneModels", "not an object");
    // Both branches name objects that live until the function ends, so this binds to one of them
    // without copying the list.
    const Json& modelList = models != asset.end() ? *models : noModels;
    for (auto entry = modelList.begin(); entry != modelList.end(); ++entry) {
        const std::string name = entry.key();
        if (!entry->is_object()) Broken("droneModels." + name, "not an object");
        const std::string kind = ReadString(*entry, "kind", "droneModels." + name + ".");
        // A model without a kind reads as an empty string and is refused here too. The names must
        // match the ones AddLauncher compares, including the spelling Quadriple.
        if (kind != "Single" && kind != "Triple" && kind != "Quadriple")
            Broken("droneModels." + name + ".kind", "not Single, Triple or Quadriple");
    }

    // The factory captures its own copy of the values, because the loaded asset is gone once this
    // function returns.
    scenes.RegisterTemplate(DroneRocketTemplate,
                            [rocket](engine::SceneObject& root) { BuildDroneRocket(root, rocket); });
    // The template name is the model's key in the asset, and a drone card's prefab must carry the
    // same name to find it. Entry and key are copied into the factory, which outlives the loop.
    for (auto entry = modelList.begin(); entry != modelList.end(); ++entry)
        scenes.RegisterTemplate(entry.key(), [model = *entry, name = entry.key()](engine::SceneObject& root) {
            BuildDroneModel(root, model, name);
        });
}

void DroneHelperBuilder::Build(engine::Scene& scene, engine::SceneObject& root) {
    const Json asset = LoadAsset();

    engine::SceneObject& droneRoot = scene.CreateObject("DroneManager", &root);
    DroneManager& drones = droneRoot.AddComponent<DroneManager>();
    engine::SceneObject& pathObject = scene.CreateObject("DronePath", &droneRoot);
    engine::SplineComputer& path = pathObject.AddComponent<engine::SplineComputer>();
    // The path is optional. Without a name the spline stays as created, and with fewer than two
    // points its length measures 0 and the movement routine does not place the drone. A name that
    // cannot be read throws.
    const std::string pathName = ReadString(asset, "dronePath", "");
    if (!pathName.empty()) {
        engine::Result<PathTemplate> read = LevelAssets::ReadPath(pathName);
        if (!read)
            throw InspectorInitializationException(
                engine::Str("drones and helpers ", AssetName, ": dronePath: ", read.ErrorMessage()));
        path.SetType(read.Value().type);
        path.SetClosed(read.Value().closed);
        path.SetPoints(read.Value().points);
    }
    engine::SceneObject& droneObject = scene.CreateObject("Drone", &droneRoot);
    DroneController& drone = droneObject.AddComponent<DroneController>();
    DroneMovementController& movement = droneObject.AddComponent<DroneMovementController>();
    Apply(asset, "DroneMovementController", movement);
    // The handles form a chain from manager to drone, drone to movement and movement to path. The
    // controllers test them for null, so a link left out here would show up as a drone that
    // silently does nothing, not as an error.
    movement.splineComputer = engine::Handle<engine::SplineComputer>(&path);
    drone.droneMovementController = engine::Handle<DroneMovementController>(&movement);
    drones.droneController = engine::Handle<DroneController>(&drone);

    engine::SceneObject& indicatorObject =
        scene.CreateObjectWith<engine::RectTransform>("DroneUIIndicator", &root);
    DroneUIIndicator& indicator = indicatorObject.AddComponent<DroneUIIndicator>();
    // Needs a RectTransform because the indicator's container handle refers to one, and
    // GetTransformAs below asks for that type.
    engine::SceneObject& marker = scene.CreateObjectWith<engine::RectTransform>("Marker", &indicatorObject);
    indicator.container =
        engine::Handle<engine::RectTransform>(&marker.GetTransformAs<engine::RectTransform>());
    // Only the marker is switched off here; the indicator object around it is left for
    // DroneManager to switch.
    marker.SetActive(false);
    drones.droneUIIndicator = engine::Handle<DroneUIIndicator>(&indicator);

    engine::SceneObject& helperObject = scene.CreateObject("HelperSystemManager", &root);
    HelperSystemManager& helper = helperObject.AddComponent<HelperSystemManager>();
    HelperSystemMovement& aim = helperObject.AddComponent<HelperSystemMovement>();
    // Without this group in the asset, the aim keeps the values it was created with.
    Apply(asset, "HelperSystemMovement", aim);
    helper.helperSystemMovement = engine::Handle<HelperSystemMovement>(&aim);
}
