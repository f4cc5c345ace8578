#pragma once

// Per-platform values of one quality group, held by the tier setup components once per group
// (tier1Setup for First, tier3Setup for Third, tier4Setup for Forth; tier2Setup, for Second, is
// never read).

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/quality/QualityTier.h"

namespace engine {
class Material;
class SceneObject;
} // namespace engine

struct ObjectsTierSetup {
    std::vector<engine::Handle<engine::SceneObject>> tierEditorObjects;
    std::vector<engine::Handle<engine::SceneObject>> tierIOSObjects;
    std::vector<engine::Handle<engine::SceneObject>> tierAndroidObjects;

    const std::vector<engine::Handle<engine::SceneObject>>* ObjectsFor(TierPlatform platform) const {
        switch (platform) {
        case TierPlatform::Editor:
            return &tierEditorObjects;
        case TierPlatform::IOS:
            return &tierIOSObjects;
        case TierPlatform::Android:
            return &tierAndroidObjects;
        case TierPlatform::Other:
            break;
        }
        return nullptr;
    }
};

struct MaterialTierSetup {
    std::shared_ptr<engine::Material> tierEditorMaterial;
    std::shared_ptr<engine::Material> tierIOSMaterial;
    std::shared_ptr<engine::Material> tierAndroidMaterial;

    const std::shared_ptr<engine::Material>* MaterialFor(TierPlatform platform) const {
        switch (platform) {
        case TierPlatform::Editor:
            return &tierEditorMaterial;
        case TierPlatform::IOS:
            return &tierIOSMaterial;
        case TierPlatform::Android:
            return &tierAndroidMaterial;
        case TierPlatform::Other:
            break;
        }
        return nullptr;
    }
};

struct TextureAnimationSheetTierSetup {
    bool tierEditorOption = false;
    bool tierIOSOption = false;
    bool tierAndroidOption = false;

    const bool* OptionFor(TierPlatform platform) const {
        switch (platform) {
        case TierPlatform::Editor:
            return &tierEditorOption;
        case TierPlatform::IOS:
            return &tierIOSOption;
        case TierPlatform::Android:
            return &tierAndroidOption;
        case TierPlatform::Other:
            break;
        }
        return nullptr;
    }
};

// Kept from the tier design; it has no members and nothing uses it.
class GraphicsTierSetup {};
