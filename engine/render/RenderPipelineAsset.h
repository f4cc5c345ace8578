#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One pass of the pipeline's renderer (a blur, an outline...), switched by name.
struct RendererPass {
    std::string name;
    bool enabled = true;
};

// The settings a quality tier picks for the render pipeline, with its renderer's passes.
// Shared by pointer: the quality levels, the tiers that name it and the code that tunes it
// (a scene lowering the shadow distance) all see one asset.
class RenderPipelineAsset {
public:
    explicit RenderPipelineAsset(std::string name);
    static std::shared_ptr<RenderPipelineAsset> Create(std::string name);

    const std::string& Name() const { return name; }

    // Quality
    // Scale of the internal render size, within [0.1, 2].
    float RenderScale() const { return renderScale; }
    void SetRenderScale(float scale);
    // 1, 2, 4 or 8 samples; other counts are rounded down to one of those (at least 1).
    int MsaaSampleCount() const { return msaaSampleCount; }
    void SetMsaaSampleCount(int samples);
    // World units; never negative.
    float ShadowDistance() const { return shadowDistance; }
    void SetShadowDistance(float distance);
    bool SupportsHdr() const { return supportsHdr; }
    void SetSupportsHdr(bool hdr) { supportsHdr = hdr; }

    // Renderer passes
    const std::vector<RendererPass>& Passes() const { return passes; }
    void AddPass(RendererPass pass) { passes.push_back(std::move(pass)); }
    // Switches every pass with that name; returns how many there were.
    int SetPassesEnabled(std::string_view passName, bool enabled);
    // The state of the first pass with that name; nothing when there is none.
    std::optional<bool> IsPassEnabled(std::string_view passName) const;

private:
    std::string name;
    float renderScale = 1.0f;
    int msaaSampleCount = 1;
    float shadowDistance = 50.0f;
    bool supportsHdr = true;
    std::vector<RendererPass> passes;
};

} // namespace engine
