/*
 * Registers templates for rocket launchers, rockets and their explosion from one JSON asset. Load
 * checks that the launcher and rocket tables exist and hold only objects, then returns the JSON
 * itself. Register expects that checked JSON and turns each table entry into a template named by
 * its key. Every builder keeps a copy of its entry, so the asset need not outlive the call.
 */
#include "game/weapons/templates/MissileTemplates.h"

#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/weapons/missiles/SelfGuidedRocketController.h"
#include "game/weapons/missiles/SelfGuidedRocketLauncher.h"
#include "game/weapons/templates/AuthoredValues.h"

namespace {

using engine::Json;

// A kinematic trigger sphere tagged "rocket" with a trail.
void BuildRocket(engine::SceneObject& root, const Json& values) {
    // Uses the constant of SelfGuidedDefenceRocket, so the tag set here cannot drift from the one
    // defined there.
    root.SetTag(SelfGuidedDefenceRocket::Tag);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so forces do not push the rocket about.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<engine::SphereCollider>();
    // As a trigger the sphere reports overlaps and does not block what it touches.
    collider.SetIsTrigger(true);
    // The radius and the trail time go to engine components, so they are read by key, with 1 and
    // 0.5 used when a key is absent. The remaining values go through the controller's field list
    // below.
    collider.SetRadius(values.value("colliderRadius", 1.0f));
    auto& trail = root.GetScene().CreateObject("Trail", &root).AddComponent<engine::TrailRenderer>();
    trail.SetTime(values.value("trailTime", 0.5f));
    auto& rocket = root.AddComponent<SelfGuidedRocketController>();
    rocket.rb = engine::Handle<engine::Rigidbody>(&body);
    rocket.trailRenderer = engine::Handle<engine::TrailRenderer>(&trail);
    AuthoredValues::Apply<SelfGuidedRocketController>(values, rocket, MissileTemplates::AssetName);
}

// Checks the shape only: the table must be there and each entry must be an object. An empty table
// passes, and wrong values inside an entry are not found until a template is built, when Apply
// logs them.
engine::Status CheckTable(const Json& asset, const char* key) {
    const auto it = asset.find(key);
    if (it == asset.end() || !it->is_object())
        return engine::Status::Fail(engine::Str("weapon asset ", MissileTemplates::AssetName, ": \"", key,
                                                "\" must be an object of templates"));
    for (const auto& [name, entry] : it->items())
        if (!entry.is_object())
            return engine::Status::Fail(
                engine::Str("weapon asset ", MissileTemplates::AssetName, ": ", name, " is not an object"));
    return engine::Status::Success();
}

} // namespace

// Both tables are required, even if one is empty. Launchers are checked first, so their error is
// the one returned when both are broken. The explosion name is not checked, as it is optional.
engine::Result<Json> MissileTemplates::Load() {
    auto loaded = AuthoredValues::Load(AssetName);
    if (!loaded) return loaded;
    for (const char* key : {"launchers", "rockets"})
        if (auto checked = CheckTable(loaded.Value(), key); !checked)
            return engine::Result<Json>::Fail(checked.ErrorMessage());
    return loaded;
}

void MissileTemplates::Register(engine::SceneManager& scenes, const Json& asset) {
    // The asset is const, so indexing cannot add a missing table; both keys must already be there,
    // which Load guarantees.
    for (const auto& [name, entry] : asset["launchers"].items())
        scenes.RegisterTemplate(name, [values = entry](engine::SceneObject& root) {
            auto& launcher = root.AddComponent<SelfGuidedRocketLauncher>();
            AuthoredValues::Apply<SelfGuidedRocketLauncher>(values, launcher, AssetName);
        });
    for (const auto& [name, entry] : asset["rockets"].items())
        scenes.RegisterTemplate(name,
                                [values = entry](engine::SceneObject& root) { BuildRocket(root, values); });
    const std::string explosion = asset.value("explosion", std::string());
    // The explosion is skipped when the asset names none or when a template of that name already
    // exists. It comes after both tables, so their entries are registered before this test.
    if (!explosion.empty() && !scenes.HasTemplate(explosion))
        scenes.RegisterTemplate(explosion, [](engine::SceneObject& root) {
            // Starts with the object, so whoever spawns the explosion does not have to play it.
            root.AddComponent<engine::ParticleSystem>().SetPlayOnAwake(true);
        });
}
