#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/render/Color32.h"

// Pixel access shared by the RGBA8 buffers (render textures and pictures): rows bottom to top,
// 4 bytes per pixel.
namespace engine::rgba8 {

// Byte offset of pixel (x, y). Require: coordinates inside width x height; `kind` names the
// buffer in the error.
std::size_t Offset(int x, int y, int width, int height, const char* kind);

inline Color32 Read(std::span<const std::uint8_t> pixels, std::size_t i) {
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

inline void Write(std::span<std::uint8_t> pixels, std::size_t i, Color32 colour) {
    pixels[i] = colour.r;
    pixels[i + 1] = colour.g;
    pixels[i + 2] = colour.b;
    pixels[i + 3] = colour.a;
}

} // namespace engine::rgba8
