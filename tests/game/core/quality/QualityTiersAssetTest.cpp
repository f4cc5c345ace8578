/*
 * Tests the loading of the tier list, once with the bundled data and once with small JSON texts
 * built in place. The bundled list must hold three tiers whose TierIndex equals their position and
 * which have a pipeline asset for each platform. The built texts go through ParseJson() and then
 * FromJson(), which either yields the tiers or an error that names both the source and the reason.
 * Both tests reset the process-wide quality settings first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "game/core/quality/QualityTiersAsset.h"

TEST(QualityTiersAsset, BundledTiersAreThreeInIndexOrderWithEveryPlatformAsset) {
    engine::QualitySettings::Reset();
    auto tiers = QualityTiersAsset::Load();
    // Fatal, as the size and the tiers are read from the value next.
    ASSERT_TRUE(tiers.Ok()) << tiers.ErrorMessage();
    ASSERT_EQ(tiers.Value().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QualityTier& tier = tiers.Value()[static_cast<std::size_t>(i)];
        EXPECT_EQ(tier.TierIndex, i);
        EXPECT_FALSE(tier.TierName.empty());
        EXPECT_GE(tier.TargetFPS, QualityTiersAsset::MinimumTargetFPS);
        // Fatal as well, because the blur check below dereferences the Android asset.
        ASSERT_TRUE(tier.editorPipelineAsset && tier.iOSPipelineAsset && tier.androidPipelineAsset);
        // The end screens switch the blur pass by name.
        EXPECT_TRUE(tier.androidPipelineAsset->IsPassEnabled("KawaseBlur").has_value());
    }
    EXPECT_EQ(tiers.Value()[2].TierName, "High Quality");
    EXPECT_EQ(tiers.Value()[2].TargetFPS, 60);
}

TEST(QualityTiersAsset, MalformedTiersAreRefusedWithTheReason) {
    engine::QualitySettings::Reset();
    const char* asset = R"({"name": "A", "passes": [{"name": "KawaseBlur", "enabled": false}]})";
    // Builds one tier record. Only the editor's pipeline name can vary; iOS and Android stay at A,
    // so passing B gives a tier with a single unresolved asset name.
    auto tier = [](int index, int fps, int level, const char* pipeline) {
        return engine::Str(R"({"TierName": "T)", index, R"(", "TierIndex": )", index, R"(, "TargetFPS": )",
                           fps, R"(, "QualitySettingIndex": )", level, R"(, "editorPipelineAsset": ")",
                           pipeline, R"(", "iOSPipelineAsset": "A", "androidPipelineAsset": "A"})");
    };
    struct Case {
        std::string json;
        const char* reason;
    };
    // The first text is valid and serves as the baseline. The next four change one argument of its
    // tier: index 1 in position 0, a cap of 4, quality level 3, or pipeline B. The rest declare
    // the asset twice, list no tiers, or give TierName a number.
    const Case cases[] = {
        {engine::Str(R"({"pipelineAssets": [)", asset, R"(], "tiers": [)", tier(0, 30, 0, "A"), "]}"),
         nullptr},
        {engine::Str(R"({"pipelineAssets": [)", asset, R"(], "tiers": [)", tier(1, 30, 0, "A"), "]}"),
         "has TierIndex 1, expected 0"},
        {engine::Str(R"({"pipelineAssets": [)", asset, R"(], "tiers": [)", tier(0, 4, 0, "A"), "]}"),
         "caps the frame rate at 4"},
        {engine::Str(R"({"pipelineAssets": [)", asset, R"(], "tiers": [)", tier(0, 30, 3, "A"), "]}"),
         "names quality level 3"},
        {engine::Str(R"({"pipelineAssets": [)", asset, R"(], "tiers": [)", tier(0, 30, 0, "B"), "]}"),
         "names pipeline asset \"B\""},
        {engine::Str(R"({"pipelineAssets": [)", asset, ",", asset, R"(], "tiers": [)", tier(0, 30, 0, "A"),
                     "]}"),
         "declared twice"},
        {engine::Str(R"({"pipelineAssets": [)", asset, R"(], "tiers": []})"), "no tiers"},
        {R"({"pipelineAssets": [], "tiers": [{"TierName": 5}]})", "expected string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto json = engine::ParseJson(c.json);
        // The texts are well-formed JSON, so a refusal has to come from FromJson() and not from
        // the parser.
        ASSERT_TRUE(json.Ok()) << json.ErrorMessage();
        auto loaded = QualityTiersAsset::FromJson(json.Value(), "test");
        if (c.reason == nullptr) {
            EXPECT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
            continue;
        }
        ASSERT_FALSE(loaded.Ok());
        // Looks for a fragment, so the rest of the message can change without breaking the test.
        EXPECT_NE(loaded.ErrorMessage().find(c.reason), std::string::npos) << loaded.ErrorMessage();
        EXPECT_NE(loaded.ErrorMessage().find("Quality tiers test"), std::string::npos)
            << loaded.ErrorMessage();
    }
}
