/*
 * Builds the old gun, its bullet and the bullet's explosion as scene templates from two JSON
 * assets. Load reads both assets and checks the gun's sounds, and Register stores builders that
 * hold copies of the values. BuildGun and BuildBullet run later, when a template is built; they
 * create the components and child objects and connect them through handles. They have no way to
 * report an error, so what they need from the sounds is checked during Load.
 */
#include "game/weapons/templates/LegacyGunTemplates.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/weapons/legacy/BulletController.h"
#include "game/weapons/legacy/GunController.h"
#include "game/weapons/sound/GunAudioController.h"
#include "game/weapons/templates/AuthoredValues.h"
#include "game/weapons/templates/WeaponFeedbackTemplate.h"

namespace {

using engine::Json;

constexpr const char* GunAsset = "weapons/LegacyGun";
constexpr const char* BulletAsset = "weapons/LegacyBullet";
// The order matters: BuildGun pairs these names by index with the handles in its targets array.
// They are also the keys under "sounds" in the gun asset.
constexpr const char* SoundNames[] = {"cannonStartSound", "cannonMidSound", "cannonEndSound",
                                      "singleShotSound", "shotgunSound"};

// Creates the child in the parent's own scene and returns its transform, so a caller can nest
// further children under it or reach the object through Owner().
engine::Transform& Child(engine::SceneObject& parent, const char* name, engine::Vector3 localPosition) {
    engine::SceneObject& object = parent.GetScene().CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(localPosition);
    return object.GetTransform();
}

// Run by Load so that a broken sound is reported with its key, such as sounds.cannonMidSound,
// before any gun is built. It stops at the first failure.
engine::Status CheckSounds(const Json& values) {
    const auto it = values.find("sounds");
    // Tested first because the lookups by name below need an object.
    if (it == values.end() || !it->is_object())
        return engine::Status::Fail(engine::Str("weapon asset ", GunAsset, ": sounds needs an object"));
    // A name that is not in the asset reaches CheckSource as a JSON null.
    for (const char* name : SoundNames)
        if (auto s = WeaponFeedbackTemplate::CheckSource(it->value(name, Json()), GunAsset,
                                                         engine::Str("sounds.", name));
            !s)
            return s;
    return engine::Status::Success();
}

// Two barrels beside each other, each with a muzzle at its tip that is spawn point and flash mount.
void BuildGun(engine::SceneObject& root, const Json& values) {
    auto& gun = root.AddComponent<GunController>();
    // Wrong values are only logged here and keep their defaults, so they do not stop the gun from
    // being built.
    AuthoredValues::Apply<GunController>(values, gun, GunAsset);
    // The left barrel comes first in all three lists, so the same index means the same barrel in
    // each. The left muzzle ends up at (-0.4, 0, 2.5) from the root: the barrel's offset plus its
    // own.
    for (float side : {-0.4f, 0.4f}) {
        engine::Transform& barrel = Child(root, side < 0 ? "Barrel_L" : "Barrel_R", {side, 0.0f, 0.0f});
        engine::Transform& muzzle = Child(barrel.Owner(), "Muzzle", {0.0f, 0.0f, 2.5f});
        gun.cannonTransforms.emplace_back(&barrel);
        // Spawn point and flash mount share one transform, so moving the muzzle moves both.
        gun.bulletSpawnTransforms.emplace_back(&muzzle);
        gun.muzzleFlashTransforms.emplace_back(&muzzle);
    }
    // On the centre line between the barrels and 0.2 beyond the muzzles, which lie at 2.5. One
    // light serves both.
    auto& light = Child(root, "MuzzleLight", {0.0f, 0.0f, 2.7f}).Owner().AddComponent<engine::Light>();
    // Built switched off, so a new gun does not start out lit.
    light.SetEnabled(false);
    gun.muzzleLight = engine::Handle<engine::Light>(&light);
    engine::SceneObject& armor = Child(root, "Armor", {}).Owner();
    armor.SetActive(false);
    gun.armorContainer = engine::Handle<engine::SceneObject>(&armor);

    auto& audio = root.AddComponent<GunAudioController>();
    // Relies on CheckSounds having passed for these values, as at() needs the key to be there.
    const Json& sounds = values.at("sounds");
    // Same order as SoundNames. A sound added to one list must be added at the same place in the
    // other, since the loop below runs over the length of SoundNames and indexes this array.
    engine::Handle<engine::AudioSource>* const targets[] = {&audio.cannonStartSound, &audio.cannonMidSound,
                                                            &audio.cannonEndSound, &audio.singleShotSound,
                                                            &audio.shotgunSound};
    for (std::size_t i = 0; i < std::size(SoundNames); ++i)
        *targets[i] =
            WeaponFeedbackTemplate::BuildSource(root, SoundNames[i], sounds.at(SoundNames[i]), GunAsset);
    gun.gunAudioController = engine::Handle<GunAudioController>(&audio);
}

// Inactive until the pool hands it out; a kinematic body with a trail, a fire trail for explosive
// bullets and a visual container.
void BuildBullet(engine::SceneObject& root, const Json& values) {
    auto& bullet = root.AddComponent<BulletController>();
    // The same pool kind that a scene's legacy pool item must use for this bullet.
    bullet.poolType = PoolType::BulletController;
    AuthoredValues::Apply<BulletController>(values, bullet, BulletAsset);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so physics forces do not move the bullet; its motion has to
    // be set by code.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    bullet.rb = engine::Handle<engine::Rigidbody>(&body);
    auto& trail = Child(root, "Trail", {}).Owner().AddComponent<engine::TrailRenderer>();
    // Read straight from the asset because it belongs to the trail renderer and not to the bullet.
    // Without the key the trail lasts 0.3 seconds.
    trail.SetTime(values.value("trailTime", 0.3f));
    bullet.trailRenderer = engine::Handle<engine::TrailRenderer>(&trail);
    engine::SceneObject& fire = Child(root, "FireTrail", {}).Owner();
    fire.AddComponent<engine::ParticleSystem>();
    // Only the fire trail's object is switched off, so the ordinary trail stays independent of it.
    fire.SetActive(false);
    bullet.fireTrail = engine::Handle<engine::SceneObject>(&fire);
    bullet.container = engine::Handle<engine::Transform>(&Child(root, "Visual", {}));
    // Last, once all parts exist and are connected.
    root.SetActive(false);
}

} // namespace

// Returns the first error met, in the order gun asset, gun sounds, bullet asset. The values are
// moved into the result only after all three have passed, so a half-filled set is never returned.
engine::Result<LegacyGunTemplates> LegacyGunTemplates::Load() {
    auto gunValues = AuthoredValues::Load(GunAsset);
    if (!gunValues) return engine::Result<LegacyGunTemplates>::Fail(gunValues.ErrorMessage());
    if (auto checked = CheckSounds(gunValues.Value()); !checked)
        return engine::Result<LegacyGunTemplates>::Fail(checked.ErrorMessage());
    auto bulletValues = AuthoredValues::Load(BulletAsset);
    if (!bulletValues) return engine::Result<LegacyGunTemplates>::Fail(bulletValues.ErrorMessage());
    LegacyGunTemplates templates;
    templates.gun = std::move(gunValues).Value();
    templates.bullet = std::move(bulletValues).Value();
    return templates;
}

void LegacyGunTemplates::Register(engine::SceneManager& scenes) const {
    // The JSON is copied into the builder, so this object may go away after registering.
    scenes.RegisterTemplate(LegacyGun, [values = gun](engine::SceneObject& root) { BuildGun(root, values); });
    scenes.RegisterTemplate(LegacyBullet,
                            [values = bullet](engine::SceneObject& root) { BuildBullet(root, values); });
    // Needs no authored values: the explosion is a bare particle system.
    scenes.RegisterTemplate(LegacyBulletExplosion,
                            [](engine::SceneObject& root) { root.AddComponent<engine::ParticleSystem>(); });
}
