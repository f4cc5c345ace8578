#pragma once

#include "engine/core/Result.h"
#include "engine/json/Json.h"

namespace engine {
class SceneManager;
}

// The legacy gun's templates: the gun (a GunController with two spinning barrels, a muzzle light,
// an armour container and its GunAudioController), its pooled bullet (a BulletController for the
// legacy pool's kind BulletController) and the bullet's explosion, with their authored values
// from assets/weapons/LegacyGun.json and LegacyBullet.json. Nothing in the game builds them; a
// scene that wants the gun adds a legacy pool item of kind BulletController for LegacyBullet.
class LegacyGunTemplates {
public:
    static constexpr const char* LegacyGun = "LegacyGun";
    static constexpr const char* LegacyBullet = "LegacyBullet";
    static constexpr const char* LegacyBulletExplosion = "LegacyBulletExplosion";

    // Reads and checks both assets; an error naming the file when one is missing or broken.
    [[nodiscard]] static engine::Result<LegacyGunTemplates> Load();
    void Register(engine::SceneManager& scenes) const;

private:
    engine::Json gun;
    engine::Json bullet;
};
