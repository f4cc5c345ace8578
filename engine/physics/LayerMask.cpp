/*
 * Keeps one table of layer names for the process and translates between names, layer numbers and
 * mask bits. The lookups and setters share the table without locking.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"

namespace engine {

namespace {
using NameTable = std::array<std::string, LayerMask::LayerCount>;

// Layer 3 and those from 6 up stay empty.
NameTable BuiltInNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

NameTable& Names() {
    static NameTable names = BuiltInNames();
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const NameTable& names = Names();
    // With duplicate names the lowest layer wins.
    for (int i = 0; i < LayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// The reference points into the table, so a later rename shows through it.
const std::string& LayerMask::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= LayerCount) return empty;
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    Require(layer >= 0 && layer < LayerCount,
            [&] { return Str("LayerMask::SetLayerName: layer ", layer, " is not in 0..31"); });
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    Names() = BuiltInNames();
}

int LayerMask::MaskOf(std::string_view name) {
    int layer = NameToLayer(name);
    // The shift is unsigned so that layer 31 fits; layer 5 gives 32.
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

} // namespace engine
