/*
 * Stores the tunable values of one pipeline asset and its ordered list of named passes. Setters
 * bring numbers into range before storing them, so getters can return them unchecked.
 */
#include "engine/render/RenderPipelineAsset.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

RenderPipelineAsset::RenderPipelineAsset(std::string name_) : name(std::move(name_)) {}

std::shared_ptr<RenderPipelineAsset> RenderPipelineAsset::Create(std::string name) {
    return std::make_shared<RenderPipelineAsset>(std::move(name));
}

void RenderPipelineAsset::SetRenderScale(float scale) {
    // NaN is ignored because clamping gives it no meaningful place in the range.
    if (std::isnan(scale)) return;
    renderScale = Mathf::Clamp(scale, 0.1f, 2.0f);
}

void RenderPipelineAsset::SetMsaaSampleCount(int samples) {
    int count = 1;
    // Doubles while the next power of two still fits: 6 goes 1, 2, 4 and stops as 8 is too many.
    // The cap of 8 bounds large requests, and zero or negative ones stay at 1.
    while (count * 2 <= std::min(samples, 8))
        count *= 2;
    msaaSampleCount = count;
}

void RenderPipelineAsset::SetShadowDistance(float distance) {
    if (std::isnan(distance)) return;
    shadowDistance = std::max(0.0f, distance);
}

int RenderPipelineAsset::SetPassesEnabled(std::string_view passName, bool enabled) {
    int count = 0;
    for (RendererPass& pass : passes)
        if (pass.name == passName) {
            pass.enabled = enabled;
            ++count;
        }
    return count;
}

std::optional<bool> RenderPipelineAsset::IsPassEnabled(std::string_view passName) const {
    for (const RendererPass& pass : passes)
        if (pass.name == passName) return pass.enabled;
    return std::nullopt;
}

} // namespace engine
