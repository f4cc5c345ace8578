/*
 * Checks how a material stores named properties and keywords, and that an instance made from it
 * goes its own way. These tests need no scene or frame loop, so they use plain TEST without a
 * fixture.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Material, PropertiesReadBackAndUnsetOnesGiveDefaults) {
    Material material("Hull", "Lit");
    // Reading a property that was never set is not an error: each getter returns its own default,
    // so callers need HasProperty to tell unset from set to the default.
    EXPECT_FALSE(material.HasProperty("_Glossiness"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.0f);
    EXPECT_EQ(material.GetInt("_Mode"), 0);
    EXPECT_EQ(material.GetColorProperty("_EmissionColor"), Color::White());
    EXPECT_EQ(material.GetTextureProperty("_BumpMap"), "");
    EXPECT_EQ(material.RenderQueue(), Material::GeometryQueue);

    material.SetFloat("_Glossiness", 0.7f);
    material.SetInt("_Mode", 3);
    material.SetColorProperty("_EmissionColor", Color::Red());
    material.SetTextureProperty("_BumpMap", "hull_normal");
    material.SetColor(Color::Blue());
    material.SetRenderQueue(3000);
    EXPECT_FLOAT_EQ(material.GetFloat("_Glossiness"), 0.7f);
    EXPECT_EQ(material.GetInt("_Mode"), 3);
    EXPECT_EQ(material.GetColorProperty("_EmissionColor"), Color::Red());
    EXPECT_EQ(material.GetTextureProperty("_BumpMap"), "hull_normal");
    // The main colour is the "_Color" property.
    EXPECT_EQ(material.GetColorProperty("_Color"), Color::Blue());
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_EQ(material.RenderQueue(), 3000);

    material.EnableKeyword("_EMISSION");
    material.EnableKeyword("_ALPHATEST_ON");
    material.EnableKeyword("_EMISSION");
    material.DisableKeyword("_NOT_THERE");
    // Keywords behave as a sorted set: enabling one twice keeps one entry, the list is
    // alphabetical whatever the order of the calls, and disabling an absent one does nothing.
    EXPECT_EQ(material.Keywords(), (std::vector<std::string>{"_ALPHATEST_ON", "_EMISSION"}));
    material.DisableKeyword("_EMISSION");
    // One disable is enough although the keyword was enabled twice, so enables are not counted.
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHATEST_ON"));
}

TEST(Material, InstanceIsAnIndependentCopy) {
    auto shared = Material::Create("Skin", "Lit");
    shared->SetColor(Color::Green());
    shared->SetFloat("_Cutoff", 0.5f);
    shared->EnableKeyword("_EMISSION");

    auto instance = shared->CreateInstance();
    EXPECT_EQ(instance->Name(), "Skin (Instance)");
    EXPECT_EQ(instance->ShaderName(), "Lit");
    EXPECT_EQ(instance->GetColor(), Color::Green());
    EXPECT_FLOAT_EQ(instance->GetFloat("_Cutoff"), 0.5f);
    EXPECT_TRUE(instance->IsKeywordEnabled("_EMISSION"));

    // Changing the instance must not reach the shared material, which other users may still hold.
    instance->SetColor(Color::Red());
    instance->SetShaderName("Unlit");
    EXPECT_EQ(shared->GetColor(), Color::Green());
    EXPECT_EQ(shared->ShaderName(), "Lit");
}
