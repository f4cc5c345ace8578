#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 scene-object layers, and the process-wide table of layer names.
// Layer numbers are 0..31; a mask has bit n set for layer n.
struct LayerMask {
    static constexpr int LayerCount = 32;
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 2;
    // Every layer but "Ignore Raycast": the default of the ray and overlap queries.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
    }

    // Names. The built-in names are "Default" (0), "TransparentFX" (1), "Ignore Raycast" (2),
    // "Water" (4) and "UI" (5); the others start empty.
    static int NameToLayer(std::string_view name);         // -1 for an unknown or empty name
    static const std::string& LayerToName(int layer);      // empty for an unnamed or invalid layer
    static void SetLayerName(int layer, std::string name); // Require: layer in 0..31
    static void ResetLayerNames();                         // back to the built-in names

    // Mask of the named layers; unknown names add nothing.
    template <class... Names> static int GetMask(const Names&... names) {
        int mask = 0;
        ((mask |= MaskOf(std::string_view(names))), ...);
        return mask;
    }

private:
    static int MaskOf(std::string_view name);
};

} // namespace engine
