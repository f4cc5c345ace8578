/*
 * Reads the ammunition table and registers one scene template per entry. Load turns the JSON into
 * typed entries and refuses the whole table at the first bad one, so Register works only with
 * entries that name a projectile. Each registered builder keeps its own copy of its entry and
 * creates the materials when the template is built.
 */
#include "game/weapons/templates/AmmoTemplates.h"

#include "engine/json/JsonSerializer.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/core/base/AuthoredJson.h"
#include "game/weapons/core/AmmoConfig.h"
#include "game/weapons/templates/AuthoredValues.h"

engine::Result<AmmoTemplates> AmmoTemplates::Load() {
    using R = engine::Result<AmmoTemplates>;
    auto json = AuthoredValues::Load(AssetName);
    if (!json) return R::Fail(json.ErrorMessage());
    if (!json.Value().is_object()) return R::Fail(engine::Str("weapon asset ", AssetName, ": not an object"));
    AmmoTemplates templates;
    for (const auto& [name, values] : json.Value().items()) {
        // A fresh entry for each name, so colours fall back to white and not to those of the entry
        // before.
        Entry entry;
        const engine::JsonProblems problems = engine::ApplyJson(values, entry);
        // Any problem fails the load, unlike AuthoredValues::Apply, which logs it and goes on.
        // Only the first one is reported.
        if (!problems.empty())
            return R::Fail(engine::Str("weapon asset ", AssetName, ": ", name, ": ",
                                       engine::Describe(problems.front())));
        if (entry.Projectile.empty())
            return R::Fail(engine::Str("weapon asset ", AssetName, ": ", name, " names no Projectile"));
        templates.entries.emplace(name, std::move(entry));
    }
    return templates;
}

void AmmoTemplates::Register(engine::SceneManager& scenes) const {
    for (const auto& [name, entry] : entries) {
        // A template already registered under this name wins, and the entry is skipped.
        if (scenes.HasTemplate(name)) continue;
        const std::string templateName = name;
        // Entry and name are captured by value, so the builder does not depend on this
        // AmmoTemplates staying alive.
        scenes.RegisterTemplate(templateName, [values = entry, templateName](engine::SceneObject& root) {
            auto& ammo = root.AddComponent<AmmoConfig>();
            ammo.Projectile = values.Projectile;
            // The template name prefixes both materials: one called Shell would get
            // Shell_MuzzleFlash and Shell_MuzzleFire.
            ammo.muzzleFlashMaterial =
                engine::Material::Create(templateName + "_MuzzleFlash", "Particles/Additive");
            ammo.muzzleFlashMaterial->SetColor(values.muzzleFlashColor);
            ammo.muzzleFireMaterial =
                engine::Material::Create(templateName + "_MuzzleFire", "Particles/Additive");
            ammo.muzzleFireMaterial->SetColor(values.muzzleFireColor);
            root.SetActive(false);
        });
    }
}
