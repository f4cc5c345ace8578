#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class RenderPipelineAsset;

// The render pipeline in use: the current quality level's own asset, else the default one.
// Its renderer passes are switched by name here.
class RenderPipeline {
public:
    static const std::shared_ptr<RenderPipelineAsset>& Default();
    static void SetDefault(std::shared_ptr<RenderPipelineAsset> asset);
    // nullptr when neither the current level nor the default names an asset.
    static std::shared_ptr<RenderPipelineAsset> Current();

    // Renderer passes of the asset in use
    // Switches every pass with that name; returns how many (0 without an asset or a pass).
    static int SetPassesEnabled(std::string_view passName, bool enabled);
    static std::optional<bool> IsPassEnabled(std::string_view passName);

    // No default asset; for test fixtures (QualitySettings::Reset clears the levels' own).
    static void Reset();
};

} // namespace engine
