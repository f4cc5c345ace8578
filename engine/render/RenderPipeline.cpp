/*
 * Picks the pipeline asset in use on each call instead of caching it, so a quality level switch or
 * a new default takes effect at the next call. The pass methods forward to whichever asset that
 * choice yields.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"

namespace engine {

namespace {
std::shared_ptr<RenderPipelineAsset>& DefaultAsset() {
    static std::shared_ptr<RenderPipelineAsset> asset;
    return asset;
}
} // namespace

const std::shared_ptr<RenderPipelineAsset>& RenderPipeline::Default() {
    return DefaultAsset();
}
void RenderPipeline::SetDefault(std::shared_ptr<RenderPipelineAsset> asset) {
    DefaultAsset() = std::move(asset);
}

std::shared_ptr<RenderPipelineAsset> RenderPipeline::Current() {
    if (const auto& own = QualitySettings::GetRenderPipeline()) return own;
    return DefaultAsset();
}

int RenderPipeline::SetPassesEnabled(std::string_view passName, bool enabled) {
    // The local copy keeps the asset alive for the whole call.
    std::shared_ptr<RenderPipelineAsset> asset = Current();
    return asset ? asset->SetPassesEnabled(passName, enabled) : 0;
}

std::optional<bool> RenderPipeline::IsPassEnabled(std::string_view passName) {
    std::shared_ptr<RenderPipelineAsset> asset = Current();
    // An empty result means no asset or no such pass, which differs from a pass that is present
    // but disabled.
    return asset ? asset->IsPassEnabled(passName) : std::nullopt;
}

void RenderPipeline::Reset() {
    DefaultAsset().reset();
}

} // namespace engine
