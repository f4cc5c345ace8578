/*
 * Checks that components which adapt scene content to the quality tier really follow it. A test
 * attaches such a component, fills its fields for each tier, moves the tier through the
 * QualityManager and looks at the renderer, particle system, grass or objects it controls. No
 * scene step runs between a tier change and its check, so the components must react inside the
 * call. Index 2, the highest tier, uses the tier1 fields, index 1 the tier3 fields and index 0 the
 * tier4 fields. Where the platform matters, the Linux player is expected to use the editor's
 * choice.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/ParticleSystemRenderer.h"
#include "game/core/quality/GamObjectGraphicsTierSwitcher.h"
#include "game/core/quality/GrassGraphicsTierSetup.h"
#include "game/core/quality/GrassMeshExtrusion.h"
#include "game/core/quality/MaterialGraphicsTierSetup.h"
#include "game/core/quality/ParticleMaterialGraphicsTierSetup.h"
#include "game/core/quality/ParticleTextureAnimationGraphicsTierSetup.h"
#include "game/core/quality/SetQualityLevel.h"
#include "game/core/quality/ShaderGraphicsTierSetup.h"
#include "tests/game/core/quality/QualityTestSupport.h"

namespace {

using QualityTierSetups = QualityTest;

// Pairs a platform with the word that marks its objects, materials and options in the tests below.
struct PlatformCase {
    engine::RuntimePlatform platform;
    const char* name;
};
constexpr PlatformCase Platforms[] = {{engine::RuntimePlatform::Editor, "editor"},
                                      {engine::RuntimePlatform::LinuxPlayer, "editor"},
                                      {engine::RuntimePlatform::IPhonePlayer, "ios"},
                                      {engine::RuntimePlatform::Android, "android"}};

} // namespace

TEST_F(QualityTierSetups, ObjectSwitcherShowsOnlyTheTierAndPlatformObjects) {
    GamObjectGraphicsTierSwitcher& switcher = TestScene().Spawn<GamObjectGraphicsTierSwitcher>("Switcher");
    std::map<std::string, engine::Handle<engine::SceneObject>> objects;
    // Three tiers by three platforms give nine objects, keyed by names such as t3ios, so the
    // expected one can be picked out by comparing strings.
    for (const char* tier : {"t1", "t3", "t4"})
        for (const char* platform : {"editor", "ios", "android"}) {
            const std::string name = std::string(tier) + platform;
            objects[name] = TestScene().CreateObject(name);
        }
    for (auto [setup, tier] : {std::pair{&switcher.tier1Setup, "t1"}, std::pair{&switcher.tier3Setup, "t3"},
                               std::pair{&switcher.tier4Setup, "t4"}}) {
        setup->tierEditorObjects = {objects[std::string(tier) + "editor"]};
        setup->tierIOSObjects = {objects[std::string(tier) + "ios"]};
        setup->tierAndroidObjects = {objects[std::string(tier) + "android"]};
    }
    switcher.Owner().SetActive(false); // an inactive switcher still follows the tier

    for (const PlatformCase& p : Platforms) {
        // The platform is set first so that the tier changes below are applied under it. The inner
        // loop ends on index 0 and starts on index 2, so each further platform begins with a real
        // change of tier.
        engine::Application::SetPlatform(p.platform);
        for (auto [index, tier] : {std::pair{2, "t1"}, std::pair{1, "t3"}, std::pair{0, "t4"}}) {
            SCOPED_TRACE(testing::Message() << engine::RuntimePlatformName(p.platform) << " tier " << index);
            Quality().SetQualityTierByIndex(index);
            // Exactly one of the nine may be active. With index 1 on Android that is t3android;
            // the objects of the same tier for the other platforms must be off as well.
            for (const auto& [name, handle] : objects)
                EXPECT_EQ(handle.Get()->ActiveSelf(), name == std::string(tier) + p.name) << name;
        }
    }
}

TEST_F(QualityTierSetups, SetupsApplyTheCurrentTierWhenTheyStart) {
    // Chosen before the switcher exists, so no notification of this change can bring the tier to
    // it; it has to ask for the current tier when it starts.
    Quality().SetQualityTierByIndex(0);
    engine::SceneObject& shown = TestScene().CreateObject("LowEditorObject");
    shown.SetActive(false);
    engine::SceneObject& hidden = TestScene().CreateObject("HighEditorObject");
    GamObjectGraphicsTierSwitcher& switcher = TestScene().Spawn<GamObjectGraphicsTierSwitcher>("Switcher");
    // Index 0 reads tier4Setup, so this object must come on although it was switched off above. No
    // platform is set here: the test counts on the starting one using the editor objects.
    switcher.tier4Setup.tierEditorObjects = {shown};
    switcher.tier1Setup.tierEditorObjects = {hidden};
    // The setups are filled in after the spawn, so the check relies on the switcher applying them
    // in its first step and not while it is being created.
    Step(1);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(hidden.ActiveSelf());
}

TEST_F(QualityTierSetups, MaterialSetupPutsTheTierMaterialIntoItsSlot) {
    engine::SceneObject& object = TestScene().CreateObject("Rock");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto keep = engine::Material::Create("Keep");
    renderer.SetSharedMaterials({keep, engine::Material::Create("Original")});
    auto& setup = object.AddComponent<MaterialGraphicsTierSetup>(); // finds the renderer itself
    // The second of two slots, so that the material in slot 0 shows whether the setup leaves its
    // neighbours alone.
    setup.materialIndexOnRenderer = 1;
    setup.tier1Material = engine::Material::Create("High");
    setup.tier3Material = engine::Material::Create("Medium");
    setup.tier4Material = engine::Material::Create("Low");
    for (auto [index, name] : {std::pair{2, "High"}, std::pair{1, "Medium"}, std::pair{0, "Low"}}) {
        SCOPED_TRACE(index);
        Quality().SetQualityTierByIndex(index);
        // Has to be fatal, since the next lines index both slots.
        ASSERT_EQ(renderer.MaterialCount(), 2);
        EXPECT_EQ(renderer.SharedMaterials()[0], keep);
        EXPECT_EQ(renderer.SharedMaterials()[1]->Name(), name);
    }

    setup.materialIndexOnRenderer = 2; // not a slot of the renderer: logged, nothing changes
    Quality().SetQualityTierByIndex(2);
    // Low is what the last round of the loop left in slot 1. Finding High, the material for index
    // 2, would mean that the bad slot number had been redirected to a valid slot.
    EXPECT_EQ(renderer.SharedMaterials()[1]->Name(), "Low");
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Error), 1);
}

TEST_F(QualityTierSetups, ParticleSetupsFollowTierAndPlatform) {
    engine::SceneObject& object = TestScene().CreateObject("Smoke");
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    auto& renderer = object.AddComponent<engine::ParticleSystemRenderer>();
    auto& materials = object.AddComponent<ParticleMaterialGraphicsTierSetup>();
    auto& sheet = object.AddComponent<ParticleTextureAnimationGraphicsTierSetup>();
    for (auto [setup, tier] : {std::pair{&materials.tier1Setup, "t1"}, std::pair{&materials.tier3Setup, "t3"},
                               std::pair{&materials.tier4Setup, "t4"}}) {
        setup->tierEditorMaterial = engine::Material::Create(std::string(tier) + "editor");
        setup->tierIOSMaterial = engine::Material::Create(std::string(tier) + "ios");
        setup->tierAndroidMaterial = engine::Material::Create(std::string(tier) + "android");
    }
    // The flags thin out from tier to tier: two platforms on, then the editor alone, then none, so
    // a component that reads the wrong tier or platform gives a wrong answer in at least one
    // round.
    sheet.tier1Setup = {true, true, false}; // editor, iOS, Android
    sheet.tier3Setup = {true, false, false};
    sheet.tier4Setup = {false, false, false};

    for (const PlatformCase& p : Platforms) {
        engine::Application::SetPlatform(p.platform);
        for (auto [index, tier] : {std::pair{2, "t1"}, std::pair{1, "t3"}, std::pair{0, "t4"}}) {
            SCOPED_TRACE(testing::Message() << engine::RuntimePlatformName(p.platform) << " tier " << index);
            Quality().SetQualityTierByIndex(index);
            EXPECT_EQ(renderer.SharedMaterial()->Name(), std::string(tier) + p.name);
            EXPECT_TRUE(renderer.HasInstancedMaterial());
            // Works out the expected flag from the table above. Index 2 on iOS picks tier1Setup
            // and its iOS option, true; index 1 on iOS picks tier3Setup, false. Android is false
            // at each tier.
            const TextureAnimationSheetTierSetup& chosen = index == 2   ? sheet.tier1Setup
                                                           : index == 1 ? sheet.tier3Setup
                                                                        : sheet.tier4Setup;
            const bool expected = std::string(p.name) == "editor" ? chosen.tierEditorOption
                                  : std::string(p.name) == "ios"  ? chosen.tierIOSOption
                                                                  : chosen.tierAndroidOption;
            EXPECT_EQ(particles.IsTextureSheetAnimationEnabled(), expected);
        }
    }
}

TEST_F(QualityTierSetups, ShaderSetupWithItsDefaultsSwapsLitShadersAtTheHighestTierOnlyAndOnce) {
    engine::SceneObject& object = TestScene().CreateObject("Tank");
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    auto lit = engine::Material::Create("Body", ShaderGraphicsTierSetup::StandardLitShaderName);
    auto lit2 = engine::Material::Create("Tracks", ShaderGraphicsTierSetup::StandardLitShaderName);
    auto other = engine::Material::Create("Glass", "Pipeline/Unlit");
    // The unlit material sits between the two lit ones, so the swap has to look at each slot's
    // shader name and may not stop at the first mismatch.
    renderer.SetSharedMaterials({lit, other, lit2});
    auto& setup = object.AddComponent<ShaderGraphicsTierSetup>();
    setup.tier1Shader = "Pipeline/LitDetailed";
    setup.tier3Shader = "Pipeline/SimpleLit";
    setup.tier4Shader = "Pipeline/Baked";

    // With the defaults these two tiers must leave the shader alone, although tier3Shader and
    // tier4Shader are filled in.
    Quality().SetQualityTierByIndex(1);
    Quality().SetQualityTierByIndex(0);
    EXPECT_EQ(lit->ShaderName(), ShaderGraphicsTierSetup::StandardLitShaderName);

    // Index 2 picks tier1Shader. Both lit materials change without any slot having been listed,
    // and the unlit one is passed over by its shader name.
    Quality().SetQualityTierByIndex(2);
    EXPECT_EQ(lit->ShaderName(), "Pipeline/LitDetailed");
    EXPECT_EQ(lit2->ShaderName(), "Pipeline/LitDetailed");
    EXPECT_EQ(other->ShaderName(), "Pipeline/Unlit");

    // Every tier now, by slot: the swapped materials no longer bear the lit name.
    setup.targetOnlyGivenTiers = false;
    setup.applyToAllMaterials = false;
    auto fresh = engine::Material::Create("Fresh", ShaderGraphicsTierSetup::StandardLitShaderName);
    renderer.SetSharedMaterials({lit, fresh, lit2});
    // Slot 0 is left out. Of the two listed, fresh still has the standard lit name and takes
    // tier4Shader, while lit2 lost that name in the swap above and keeps its detailed shader. A
    // swap is therefore not undone by a later tier change.
    setup.materialIndicesOnRenderer = {1, 2};
    Quality().SetQualityTierByIndex(0);
    EXPECT_EQ(fresh->ShaderName(), "Pipeline/Baked");
    EXPECT_EQ(lit2->ShaderName(), "Pipeline/LitDetailed");
    EXPECT_EQ(lit->ShaderName(), "Pipeline/LitDetailed");
}

TEST_F(QualityTierSetups, GrassIsThinnedOnTheLowerTiers) {
    engine::SceneObject& object = TestScene().CreateObject("Grass");
    auto& grass = object.AddComponent<GrassMeshExtrusion>();
    object.AddComponent<GrassGraphicsTierSetup>();
    struct Case {
        int tier;
        int layers;
        float offset;
    };
    // The order 0, 2, 1 tests both directions: after tier 0 has cut the grass to 3 layers at
    // offset 20, tier 2 must bring back 5 layers at 6, and tier 1 must thin it again.
    for (const Case& c : {Case{0, 3, 20.0f}, Case{2, 5, 6.0f}, Case{1, 3, 20.0f}}) {
        SCOPED_TRACE(c.tier);
        Quality().SetQualityTierByIndex(c.tier);
        EXPECT_EQ(grass.layerCount, c.layers);
        EXPECT_FLOAT_EQ(grass.layerOffset, c.offset);
    }
}

TEST_F(QualityTierSetups, GrassSetupWithoutExtrusionFailsWhenCreatedAndThenIgnoresTiers) {
    TestScene().Spawn<GrassGraphicsTierSetup>("BareGrass");
    // Checked before the tier moves, so that the failure at creation is told apart from one raised
    // by the tier change, of which there must be none.
    ExpectReportedExceptions(1);
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Error, "has no GrassMeshExtrusion"));
    Quality().SetQualityTierByIndex(2);
    ExpectReportedExceptions(0);
}

TEST_F(QualityTierSetups, SceneHookSetsTheTier) {
    SetQualityLevel& hook = TestScene().Spawn<SetQualityLevel>("QualityButtons");
    // The hook only needs an index; the manager takes the tier and stores it within the call, as
    // both checks follow without a scene step.
    hook.SetQualityLevelByIndex(1);
    EXPECT_EQ(Quality().CurrentTierIndex(), 1);
    EXPECT_EQ(StoredQuality(), R"({"CurrentChosenQualityTierIndex":1})");
}
