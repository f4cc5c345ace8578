#include "game/weapons/templates/WeaponTemplates.h"

#include <string>
#include <utility>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/kinds/Cannon.h"
#include "game/weapons/templates/AuthoredValues.h"

namespace {

constexpr const char* DefaultCannonAsset = "weapons/Cannon_Default";

engine::Transform& Child(engine::SceneObject& parent, const char* name, engine::Vector3 localPosition) {
    engine::SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object.GetTransform();
}

// Root WeaponXYRotationWrapper; Base (fixed) / Yaw / Pitch / Cannon with two barrels, each with
// a muzzle at its tip that is both spawn point and muzzle flash position.
void BuildCannonTurret(engine::SceneObject& root, const engine::Json& values) {
    auto& wrapper = root.AddComponent<WeaponXYRotationWrapper>();
    engine::Transform& camera = Child(root, "CameraContainer", {0.0f, 2.5f, -6.0f});
    engine::Transform& base = Child(root, "Base", {});
    engine::Transform& yaw = Child(base.Owner(), "Yaw", {});
    engine::Transform& pitch = Child(yaw.Owner(), "Pitch", {0.0f, 1.5f, 0.0f});
    engine::SceneObject& gun = pitch.Owner().GetScene().CreateObject("Cannon", &pitch.Owner());
    auto& cannon = gun.AddComponent<Cannon>();
    AuthoredValues::Apply<Weapon>(values, cannon, DefaultCannonAsset);
    AuthoredValues::Apply<ProjectileBasedWeapon>(values, cannon, DefaultCannonAsset);
    AuthoredValues::Apply<Cannon>(values, cannon, DefaultCannonAsset);
    for (float side : {-0.6f, 0.6f}) {
        engine::Transform& barrel = Child(gun, side < 0 ? "Barrel_L" : "Barrel_R", {side, 0.0f, 0.0f});
        engine::Transform& muzzle = Child(barrel.Owner(), "Muzzle", {0.0f, 0.0f, 3.0f});
        cannon.cannonTransforms.emplace_back(&barrel);
        cannon.bulletSpawnPositions.emplace_back(&muzzle);
        cannon.MuzzleFlashPositions.emplace_back(&muzzle);
    }
    wrapper.cameraContainer = engine::Handle<engine::Transform>(&camera);
    wrapper.rotationBodyWeapons.push_back(RotationBodyWeapon{
        engine::Handle<Weapon>(&cannon), true, engine::Handle<engine::Transform>(&base),
        engine::Handle<engine::Transform>(&pitch), engine::Handle<engine::Transform>(&yaw)});
}

} // namespace

engine::Status WeaponTemplates::Register(engine::SceneManager& scenes) {
    auto cannon = AuthoredValues::Load(DefaultCannonAsset);
    if (!cannon) return engine::Status::Fail(cannon.ErrorMessage());
    scenes.RegisterTemplate(DefaultGunModel, [values = std::move(cannon).Value()](engine::SceneObject& root) {
        BuildCannonTurret(root, values);
    });
    return engine::Status::Success();
}
