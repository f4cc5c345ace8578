#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Result.h"
#include "engine/json/JsonFields.h"

namespace engine {
class SceneManager;
}

// The ammunition cards' templates (assets/weapons/Ammo.json, keyed by the card's prefab name):
// each an object carrying an AmmoConfig with the projectile the modern weapons fire and the
// colours of its muzzle materials.
struct AmmoTemplates {
    static constexpr const char* AssetName = "weapons/Ammo";

    struct Entry {
        std::string Projectile;
        engine::Color muzzleFlashColor = engine::Color::White();
        engine::Color muzzleFireColor = engine::Color::White();

        static constexpr auto Fields() {
            return engine::JsonFields<Entry>("Ammo", engine::Field("Projectile", &Entry::Projectile),
                                             engine::Field("muzzleFlashColor", &Entry::muzzleFlashColor),
                                             engine::Field("muzzleFireColor", &Entry::muzzleFireColor));
        }
    };

    std::map<std::string, Entry> entries;

    // A missing or broken asset, or an entry without a projectile, is an error naming it.
    static engine::Result<AmmoTemplates> Load();
    void Register(engine::SceneManager& scenes) const;
};
