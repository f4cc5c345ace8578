/*
 * Clears the lists of all three setups, then activates the single list picked by tier group and
 * platform.
 */
#include "game/core/quality/GamObjectGraphicsTierSwitcher.h"

#include "engine/scene/SceneObject.h"

namespace {

void SetAllActive(const std::vector<engine::Handle<engine::SceneObject>>& objects, bool active) {
    for (const auto& handle : objects)
        if (engine::SceneObject* object = handle.Get()) object->SetActive(active);
}

} // namespace

void GamObjectGraphicsTierSwitcher::OnQualityTierChanged(const QualityTier& qualityTier) {
    const ObjectsTierSetup& chosen = ValueForTier(qualityTier, tier1Setup, tier3Setup, tier4Setup);
    // Hiding must come first: an object listed under several tiers or platforms would otherwise be
    // switched off again after being shown.
    for (const ObjectsTierSetup* setup : {&tier1Setup, &tier3Setup, &tier4Setup}) {
        SetAllActive(setup->tierAndroidObjects, false);
        SetAllActive(setup->tierIOSObjects, false);
        SetAllActive(setup->tierEditorObjects, false);
    }
    if (const auto* objects = chosen.ObjectsFor(CurrentTierPlatform())) SetAllActive(*objects, true);
}
