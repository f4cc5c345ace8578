/*
 * Turns the authored quality JSON into a list of QualityTier values, or into one error that names
 * its source. The JSON is first read into plain records whose Fields() tables tie keys to members;
 * FromJson then checks those records and builds the real objects from them. Pipeline assets are
 * built before the tiers because a tier refers to them by name. The first problem found ends the
 * work, so a caller gets the complete list or none of it.
 */
#include "game/core/quality/QualityTiersAsset.h"

#include <map>
#include <memory>
#include <string>

#include "engine/json/JsonSerializer.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/resources/Resources.h"

namespace {

// Fields() pairs each JSON key with its member. The strings belong to the file format, so renaming
// a member is harmless while changing its key stops existing files from being read.
struct PassRecord {
    std::string name;
    bool enabled = true;
    static constexpr auto Fields() {
        return engine::JsonFields<PassRecord>("RendererPass", engine::Field("name", &PassRecord::name),
                                              engine::Field("enabled", &PassRecord::enabled));
    }
};

// FromJson itself checks only the name; the other values go straight to the setters of the asset.
struct PipelineAssetRecord {
    std::string name;
    float renderScale = 1.0f;
    int msaaSampleCount = 1;
    float shadowDistance = 50.0f;
    bool supportsHdr = true;
    std::vector<PassRecord> passes;
    static constexpr auto Fields() {
        return engine::JsonFields<PipelineAssetRecord>(
            "RenderPipelineAsset", engine::Field("name", &PipelineAssetRecord::name),
            engine::Field("renderScale", &PipelineAssetRecord::renderScale),
            engine::Field("msaaSampleCount", &PipelineAssetRecord::msaaSampleCount),
            engine::Field("shadowDistance", &PipelineAssetRecord::shadowDistance),
            engine::Field("supportsHdr", &PipelineAssetRecord::supportsHdr),
            engine::Field("passes", &PipelineAssetRecord::passes));
    }
};

// The starting values -1, 0 and -1 all fail the checks in FromJson, so a tier whose numbers were
// not filled in is rejected instead of running with a default.
struct TierRecord {
    std::string TierName;
    int TierIndex = -1;
    int TargetFPS = 0;
    int QualitySettingIndex = -1;
    std::string editorPipelineAsset;
    std::string iOSPipelineAsset;
    std::string androidPipelineAsset;
    static constexpr auto Fields() {
        return engine::JsonFields<TierRecord>(
            "QualityTier", engine::Field("TierName", &TierRecord::TierName),
            engine::Field("TierIndex", &TierRecord::TierIndex),
            engine::Field("TargetFPS", &TierRecord::TargetFPS),
            engine::Field("QualitySettingIndex", &TierRecord::QualitySettingIndex),
            engine::Field("editorPipelineAsset", &TierRecord::editorPipelineAsset),
            engine::Field("iOSPipelineAsset", &TierRecord::iOSPipelineAsset),
            engine::Field("androidPipelineAsset", &TierRecord::androidPipelineAsset));
    }
};

struct TiersRecord {
    std::vector<PipelineAssetRecord> pipelineAssets;
    std::vector<TierRecord> tiers;
    static constexpr auto Fields() {
        return engine::JsonFields<TiersRecord>("QualityTiers",
                                               engine::Field("pipelineAssets", &TiersRecord::pipelineAssets),
                                               engine::Field("tiers", &TiersRecord::tiers));
    }
};

} // namespace

engine::Result<std::vector<QualityTier>> QualityTiersAsset::Load(std::string_view name) {
    auto json = engine::Resources::LoadJson(name);
    if (!json) return engine::Result<std::vector<QualityTier>>::Fail(json.ErrorMessage());
    return FromJson(json.Value(), name);
}

engine::Result<std::vector<QualityTier>> QualityTiersAsset::FromJson(const engine::Json& json,
                                                                     std::string_view source) {
    using Out = engine::Result<std::vector<QualityTier>>;
    // Puts the source in front of every message built here, for example "Quality tiers
    // quality/QualityTiers: no tiers".
    auto fail = [&](const std::string& why) {
        return Out::Fail(engine::Str("Quality tiers ", source, ": ", why));
    };

    TiersRecord record;
    // Only the first problem is reported, even if the JSON has several.
    if (const auto problems = engine::ApplyJson(json, record); !problems.empty())
        return fail(engine::Describe(problems.front()));

    // Holds shared pointers, so tiers or platforms that name the same asset share one instance.
    std::map<std::string, std::shared_ptr<engine::RenderPipelineAsset>, std::less<>> assets;
    for (const PipelineAssetRecord& authored : record.pipelineAssets) {
        if (authored.name.empty()) return fail("a pipeline asset has no name");
        auto asset = engine::RenderPipelineAsset::Create(authored.name);
        asset->SetRenderScale(authored.renderScale);
        asset->SetMsaaSampleCount(authored.msaaSampleCount);
        asset->SetShadowDistance(authored.shadowDistance);
        asset->SetSupportsHdr(authored.supportsHdr);
        for (const PassRecord& pass : authored.passes)
            asset->AddPass({pass.name, pass.enabled});
        // emplace keeps the existing entry when the key is taken and returns false in second,
        // which is how a repeated name is noticed.
        if (!assets.emplace(authored.name, std::move(asset)).second)
            return fail("pipeline asset \"" + authored.name + "\" is declared twice");
    }

    std::vector<QualityTier> tiers;
    for (const TierRecord& authored : record.tiers) {
        // The number of tiers accepted so far is the index the next one has to carry, so a tier's
        // index equals its position in the list. Indices 0, 2 stop at the second entry with "has
        // TierIndex 2, expected 1".
        const int expectedIndex = static_cast<int>(tiers.size());
        if (authored.TierIndex != expectedIndex)
            return fail(engine::Str("tier \"", authored.TierName, "\" has TierIndex ", authored.TierIndex,
                                    ", expected ", expectedIndex));
        if (authored.TargetFPS < MinimumTargetFPS)
            return fail(engine::Str("tier \"", authored.TierName, "\" caps the frame rate at ",
                                    authored.TargetFPS, ", below ", MinimumTargetFPS));
        // With 6 engine levels, 0 to 5 are accepted and 6 is refused.
        if (authored.QualitySettingIndex < 0 ||
            authored.QualitySettingIndex >= engine::QualitySettings::LevelCount())
            return fail(engine::Str("tier \"", authored.TierName, "\" names quality level ",
                                    authored.QualitySettingIndex, ", which does not exist"));
        QualityTier tier;
        tier.TierName = authored.TierName;
        tier.TierIndex = authored.TierIndex;
        tier.TargetFPS = authored.TargetFPS;
        tier.QualitySettingIndex = authored.QualitySettingIndex;
        // Walks the three platform names together with the tier slot each one fills. All three
        // have to resolve, whatever platform is running, so a bad Android name also shows up in
        // the editor.
        for (auto [assetName, slot] :
             {std::pair{&authored.editorPipelineAsset, &tier.editorPipelineAsset},
              std::pair{&authored.iOSPipelineAsset, &tier.iOSPipelineAsset},
              std::pair{&authored.androidPipelineAsset, &tier.androidPipelineAsset}}) {
            auto found = assets.find(*assetName);
            if (found == assets.end())
                return fail(engine::Str("tier \"", authored.TierName, "\" names pipeline asset \"",
                                        *assetName, "\", which is not declared"));
            *slot = found->second;
        }
        tiers.push_back(std::move(tier));
    }
    // An accepted list has one to three tiers, so code that receives it may read the first entry
    // without checking for an empty list.
    if (tiers.empty()) return fail("no tiers");
    if (tiers.size() > 3) return fail("more than three tiers; the tier groups cover indices 0 to 2");
    return tiers;
}
