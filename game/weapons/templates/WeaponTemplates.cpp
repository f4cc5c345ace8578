/*
 * Turns the weapon assets into scene templates: a cannon turret, its bullet, the hit effects and
 * the muzzle flash, along with the legacy gun, missile and ammo templates kept elsewhere. Register
 * first loads every asset and checks the parts the builders rely on, and after that hands the
 * scene manager one builder per template. Each builder that needs JSON carries its own copy of the
 * values, so it can run long after Register has returned. The builders assemble objects and
 * components, fill the authored fields through AuthoredValues::Apply and link the parts by handle,
 * without repeating the checks.
 */
#include "game/weapons/templates/WeaponTemplates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/weapons/core/SkinMaterialHandler.h"
#include "game/weapons/core/WeaponSystemMuzzleFlash.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"
#include "game/weapons/effects/DamagePerSecondStatusEffect.h"
#include "game/weapons/effects/HitOrdinaryEffect.h"
#include "game/weapons/kinds/Cannon.h"
#include "game/weapons/projectiles/CannonBullet.h"
#include "game/weapons/projectiles/ProjectileGravityTrajectory.h"
#include "game/weapons/projectiles/ProjectileHomingTrajectory.h"
#include "game/weapons/projectiles/ProjectileStraightTrajectory.h"
#include "game/weapons/templates/AmmoTemplates.h"
#include "game/weapons/templates/AuthoredValues.h"
#include "game/weapons/templates/LegacyGunTemplates.h"
#include "game/weapons/templates/MissileTemplates.h"
#include "game/weapons/templates/WeaponFeedbackTemplate.h"

namespace {

using engine::Json;

// These names serve both to load the assets and to label error messages about them.
constexpr const char* DefaultCannonAsset = "weapons/Cannon_Default";
constexpr const char* DefaultCannonBulletAsset = "weapons/CannonBullet_Default";
constexpr const char* HitEffectsAsset = "weapons/HitEffects";

// Returns the new child's Transform, from which Owner() gives the object again, so the next level
// of a hierarchy can be hung on it directly.
engine::Transform& Child(engine::SceneObject& parent, const char* name, engine::Vector3 localPosition) {
    engine::SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object.GetTransform();
}

// Root WeaponXYRotationWrapper; Base (fixed) / Yaw / Pitch / Cannon with two barrel mounts, each
// holding a barrel at its origin (recoil moves it back from there) with a muzzle at its tip that
// is both spawn point and muzzle flash position.
void BuildCannonTurret(engine::SceneObject& root, const Json& values) {
    auto& wrapper = root.AddComponent<WeaponXYRotationWrapper>();
    engine::Transform& camera = Child(root, "CameraContainer", {0.0f, 2.5f, -6.0f});
    engine::Transform& base = Child(root, "Base", {});
    // Yaw sits under Base and Pitch under Yaw, so turning Yaw carries the pitch pivot and the gun
    // with it, while pitching leaves Base and Yaw still.
    engine::Transform& yaw = Child(base.Owner(), "Yaw", {});
    engine::Transform& pitch = Child(yaw.Owner(), "Pitch", {0.0f, 1.5f, 0.0f});
    // The gun hangs on Pitch with no offset of its own, so it turns about the pitch pivot, 1.5
    // above the yaw pivot.
    engine::SceneObject& gun = pitch.Owner().GetScene().CreateObject("Cannon", &pitch.Owner());
    // The skin goes on the barrels; the base and the mounts keep their own look.
    auto& skins = root.AddComponent<SkinMaterialHandler>();
    wrapper.skinMaterialHandler = engine::Handle<SkinMaterialHandler>(&skins);
    auto& cannon = gun.AddComponent<Cannon>();
    // One call for each class level, from the base Weapon down to Cannon, all reading the same
    // JSON object. Leaving a level out would leave that level's authored fields unapplied.
    AuthoredValues::Apply<Weapon>(values, cannon, DefaultCannonAsset);
    AuthoredValues::Apply<ProjectileBasedWeapon>(values, cannon, DefaultCannonAsset);
    AuthoredValues::Apply<Cannon>(values, cannon, DefaultCannonAsset);
    // One pass per barrel, left first. The offsets set here add up to a left muzzle at (-0.6, 1.5,
    // 3.0) from the root while nothing is turned, and a right one at (0.6, 1.5, 3.0).
    for (float side : {-0.6f, 0.6f}) {
        engine::Transform& mount =
            Child(gun, side < 0 ? "BarrelMount_L" : "BarrelMount_R", {side, 0.0f, 0.0f});
        // The side offset is on the mount and not on the barrel, so the barrel's rest position is
        // zero and recoil needs no stored start point.
        engine::Transform& barrel = Child(mount.Owner(), "Barrel", {});
        skins.meshRenderers.emplace_back(&barrel.Owner().AddComponent<engine::MeshRenderer>());
        engine::Transform& muzzle = Child(barrel.Owner(), "Muzzle", {0.0f, 0.0f, 3.0f});
        // All three lists grow together, so the same index means the same barrel in each of them.
        // Keep that when adding or skipping a barrel.
        cannon.cannonTransforms.emplace_back(&barrel);
        cannon.bulletSpawnPositions.emplace_back(&muzzle);
        cannon.MuzzleFlashPositions.emplace_back(&muzzle);
    }
    // The sound and haptics go on the gun object, next to the Cannon component, and not on the
    // turret's root.
    WeaponFeedbackTemplate::Build(gun, values, DefaultCannonAsset);
    wrapper.cameraContainer = engine::Handle<engine::Transform>(&camera);
    // The transforms are passed as base, pitch, yaw, which isn't their order in the hierarchy.
    // They share one type, so the compiler won't notice if two are swapped.
    wrapper.rotationBodyWeapons.push_back(RotationBodyWeapon{
        engine::Handle<Weapon>(&cannon), true, engine::Handle<engine::Transform>(&base),
        engine::Handle<engine::Transform>(&pitch), engine::Handle<engine::Transform>(&yaw)});
}

// The one place that maps a kind to its class. An unknown kind gives null, which CheckTrajectory
// uses as its test.
std::unique_ptr<ProjectileTrajectory> MakeTrajectory(const std::string& kind) {
    if (kind == "Straight") return std::make_unique<ProjectileStraightTrajectory>();
    if (kind == "Gravity") return std::make_unique<ProjectileGravityTrajectory>();
    if (kind == "Homing") return std::make_unique<ProjectileHomingTrajectory>();
    return nullptr;
}

// The trajectory's kind must be one of the three: checked when the asset is read.
engine::Status CheckTrajectory(const Json& values, const char* assetName) {
    const auto it = values.find("ProjectileTrajectory");
    // The tests run from the outside in, as each needs the one before it. The last builds a
    // trajectory and drops it again, so a kind added to MakeTrajectory is accepted here at once;
    // the message below lists the kinds by hand and has to be extended too.
    if (it == values.end() || !it->is_object() || !it->contains("kind") || !(*it)["kind"].is_string() ||
        MakeTrajectory((*it)["kind"].get<std::string>()) == nullptr)
        return engine::Status::Fail(
            engine::Str("weapon asset ", assetName,
                        ": ProjectileTrajectory needs a kind of Straight, Gravity or Homing"));
    return engine::Status::Success();
}

// A kinematic trigger capsule tagged "bullet" carrying a CannonBullet with a trail.
void BuildCannonBullet(engine::SceneObject& root, const Json& values, const char* assetName) {
    root.SetTag(Projectile::Tag);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // The body is kinematic and without gravity, so physics forces don't move the bullet; its path
    // is left to the trajectory set below.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<engine::CapsuleCollider>();
    collider.SetIsTrigger(true);
    // The capsule lies along Z, the axis on which the turret's muzzles sit in front of their
    // barrels.
    collider.SetDirection(engine::CapsuleDirection::Z);
    // The collider and trail sizes belong to engine components, so they are read here by hand,
    // with a fallback when the asset leaves them out.
    collider.SetRadius(values.value("colliderRadius", 0.5f));
    auto& trail = Child(root, "Trail", {}).Owner().AddComponent<engine::TrailRenderer>();
    trail.SetTime(values.value("trailTime", 0.3f));
    auto& bullet = root.AddComponent<CannonBullet>();
    bullet.Rb = engine::Handle<engine::Rigidbody>(&body);
    bullet.trailRenderer = engine::Handle<engine::TrailRenderer>(&trail);
    bullet.sweptCollider = engine::Handle<engine::CapsuleCollider>(&collider);
    AuthoredValues::Apply<Projectile>(values, bullet, assetName);
    AuthoredValues::Apply<CannonBullet>(values, bullet, assetName);
    // `values` is const, so this lookup can't add a missing key. CheckTrajectory has made sure
    // that the key and its kind exist, and that MakeTrajectory returns no null for it.
    const Json& trajectoryValues = values["ProjectileTrajectory"];
    auto trajectory = MakeTrajectory(trajectoryValues["kind"].get<std::string>());
    trajectory->ApplyAuthored(trajectoryValues, assetName);
    // The authored values are applied before this line because the bullet takes over ownership and
    // `trajectory` is null afterwards.
    bullet.SetTrajectory(std::move(trajectory));
}

// A hit effect of the table: "kind" Ordinary or DamagePerSecond, its fields beside it.
engine::Status CheckHitEffects(const Json& table) {
    for (const auto& [name, entry] : table.items()) {
        // An entry that isn't an object gets an empty kind and so fails the test below, with its
        // name in the message.
        const std::string kind = entry.is_object() ? entry.value("kind", std::string()) : std::string();
        if (kind != "Ordinary" && kind != "DamagePerSecond")
            return engine::Status::Fail(engine::Str("weapon asset ", HitEffectsAsset, ": ", name,
                                                    " needs a kind of Ordinary or DamagePerSecond"));
    }
    return engine::Status::Success();
}

void BuildHitEffect(engine::SceneObject& root, const Json& values) {
    root.AddComponent<engine::ParticleSystem>().SetPlayOnAwake(false);
    // CheckHitEffects lets two kinds through, so whatever isn't DamagePerSecond is built as
    // Ordinary below.
    if (values["kind"] == "DamagePerSecond") {
        auto& effect = root.AddComponent<DamagePerSecondStatusEffect>();
        AuthoredValues::Apply<HitEffect>(values, effect, HitEffectsAsset);
        AuthoredValues::Apply<HitStatusEffect>(values, effect, HitEffectsAsset);
        AuthoredValues::Apply<DamagePerSecondStatusEffect>(values, effect, HitEffectsAsset);
        return;
    }
    auto& effect = root.AddComponent<HitOrdinaryEffect>();
    AuthoredValues::Apply<HitEffect>(values, effect, HitEffectsAsset);
    AuthoredValues::Apply<HitOrdinaryEffect>(values, effect, HitEffectsAsset);
}

// Fire and flash particles, shown per shot.
void BuildMuzzleFlash(engine::SceneObject& root) {
    auto& flash = root.AddComponent<WeaponSystemMuzzleFlash>();
    auto& fire = Child(root, "Fire", {}).Owner().AddComponent<engine::ParticleSystem>();
    auto& light = Child(root, "Flash", {}).Owner().AddComponent<engine::ParticleSystem>();
    flash.muzzleFireParticle = engine::Handle<engine::ParticleSystem>(&fire);
    flash.muzzleFlashParticle = engine::Handle<engine::ParticleSystem>(&light);
    // The finished flash is left inactive, so its particles don't show until something activates
    // the object.
    root.SetActive(false);
}

} // namespace

// All loading and checking comes before the first RegisterTemplate call, so an early return leaves
// the scene manager untouched. A new asset should be loaded in the first half as well, or its
// failure would leave some templates registered and others not.
engine::Status WeaponTemplates::Register(engine::SceneManager& scenes) {
    auto cannon = AuthoredValues::Load(DefaultCannonAsset);
    if (!cannon) return engine::Status::Fail(cannon.ErrorMessage());
    if (auto checked = WeaponFeedbackTemplate::Check(cannon.Value(), DefaultCannonAsset); !checked)
        return checked;
    auto bullet = AuthoredValues::Load(DefaultCannonBulletAsset);
    if (!bullet) return engine::Status::Fail(bullet.ErrorMessage());
    if (auto checked = CheckTrajectory(bullet.Value(), DefaultCannonBulletAsset); !checked) return checked;
    auto hitEffects = AuthoredValues::Load(HitEffectsAsset);
    if (!hitEffects) return engine::Status::Fail(hitEffects.ErrorMessage());
    if (auto checked = CheckHitEffects(hitEffects.Value()); !checked) return checked;
    auto legacy = LegacyGunTemplates::Load();
    if (!legacy) return engine::Status::Fail(legacy.ErrorMessage());
    auto missiles = MissileTemplates::Load();
    if (!missiles) return engine::Status::Fail(missiles.ErrorMessage());
    auto ammo = AmmoTemplates::Load();
    if (!ammo) return engine::Status::Fail(ammo.ErrorMessage());

    // The JSON is moved out of the result into the builder, so `cannon` must not be read after
    // this; the same goes for `bullet` below.
    scenes.RegisterTemplate(DefaultGunModel, [values = std::move(cannon).Value()](engine::SceneObject& root) {
        BuildCannonTurret(root, values);
    });
    scenes.RegisterTemplate(DefaultCannonBullet,
                            [values = std::move(bullet).Value()](engine::SceneObject& root) {
                                BuildCannonBullet(root, values, DefaultCannonBulletAsset);
                            });
    // Each key of the table becomes a template name. The entry is copied into its builder because
    // the table is a local that ends with this call.
    for (const auto& [name, entry] : hitEffects.Value().items())
        scenes.RegisterTemplate(
            name, [values = entry](engine::SceneObject& root) { BuildHitEffect(root, values); });
    scenes.RegisterTemplate(MuzzleFlash, [](engine::SceneObject& root) { BuildMuzzleFlash(root); });
    legacy.Value().Register(scenes);
    MissileTemplates::Register(scenes, missiles.Value());
    ammo.Value().Register(scenes);
    return engine::Status::Success();
}
