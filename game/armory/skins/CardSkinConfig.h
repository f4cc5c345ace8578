#pragma once

// One look of a card (inside its asset, assets/armory/cards/<cardID>.json, under
// "cardSkinConfigs"): its identity, pictures, type, unlock requirements and the materials it puts
// on the weapon model or its projectiles. Materials are made once when the card asset is read,
// so every renderer given a skin's material shares the same one.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonFields.h"
#include "game/core/GameTypes.h"

namespace engine {
class JsonReader;
class Material;
} // namespace engine

// What unlocks a skin; flags, combined.
enum class RequirementSkin : int { None = 0, Rv = 2, Kill = 4, Currency = 8, All = 14 };

constexpr bool HasRequirement(RequirementSkin flags, RequirementSkin flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// The kind of a skin: its badge icon (skin tile, battle banner) and its name (popup title).
struct CardSkinTypeConfig {
    std::string Icon; // sprite
    std::string Name;

    bool operator==(const CardSkinTypeConfig&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<CardSkinTypeConfig>("CardSkinTypeConfig",
                                                      engine::Field("Icon", &CardSkinTypeConfig::Icon),
                                                      engine::Field("Name", &CardSkinTypeConfig::Name));
    }
};

// Field converter of an authored material: {"name", "shader", "color": [r, g, b, a],
// "mainTexture"}; null or absent for none.
struct AuthoredMaterial {
    engine::Json Write(const std::shared_ptr<engine::Material>& material) const;
    void Read(const engine::Json& json, std::shared_ptr<engine::Material>& material,
              engine::JsonReader& reader) const;
};

struct AuthoredMaterialList {
    engine::Json Write(const std::vector<std::shared_ptr<engine::Material>>& materials) const;
    void Read(const engine::Json& json, std::vector<std::shared_ptr<engine::Material>>& materials,
              engine::JsonReader& reader) const;
};

struct CardSkinConfig {
    std::string GUID;
    std::string weaponSkinIcon; // sprite
    CardSkinTypeConfig cardSkinTypeConfig;
    RequirementSkin requirement = RequirementSkin::None;
    int RVAmount = 0;
    int killAmount = 0;
    CurrencyType currencyType = CurrencyType::Coin; // a price no unlock path reads
    int currencyAmount = 0;
    bool IsOneMaterialForAll = false;
    std::shared_ptr<engine::Material> material;
    std::vector<std::shared_ptr<engine::Material>> materials; // renderer-slot order

    bool operator==(const CardSkinConfig&) const = default;

    static constexpr auto Fields() {
        using S = CardSkinConfig;
        return engine::JsonFields<S>(
            "CardSkinConfig", engine::Field("GUID", &S::GUID),
            engine::Field("weaponSkinIcon", &S::weaponSkinIcon),
            engine::Field("cardSkinTypeConfig", &S::cardSkinTypeConfig),
            engine::Field("requirement", &S::requirement), engine::Field("RVAmount", &S::RVAmount),
            engine::Field("killAmount", &S::killAmount), engine::Field("currencyType", &S::currencyType),
            engine::Field("currencyAmount", &S::currencyAmount),
            engine::Field("IsOneMaterialForAll", &S::IsOneMaterialForAll),
            engine::Field("material", &S::material, AuthoredMaterial{}),
            engine::Field("materials", &S::materials, AuthoredMaterialList{}));
    }
};
