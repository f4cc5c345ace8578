#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/render/Color32.h"

namespace engine {

class RenderTexture;

// A width x height RGBA8 picture read back from a render target, row 0 at the bottom like the
// target it came from. PNG files are written top row first, so they look the right way up.
class Picture {
public:
    Picture() = default; // 0 x 0
    // Require: sizes in 0..RenderTexture::MaxSize. Starts as transparent black.
    Picture(int width, int height);
    // Copies every pixel of the target.
    static Picture FromRenderTexture(const RenderTexture& source);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return width == 0 || height == 0; }

    // Pixels. Require: coordinates inside the picture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 colour);
    std::span<const std::uint8_t> Pixels() const { return pixels; }

    // PNG (8-bit RGBA). An empty picture cannot be encoded.
    Result<std::vector<std::uint8_t>> EncodeToPng() const;
    static Result<Picture> DecodePng(std::span<const std::uint8_t> bytes);
    // Writes through a temporary file beside the target, then renames it, so a failed write
    // never leaves a truncated picture. The folder must exist. Errors name the file.
    Status WritePngFile(const std::string& path) const;
    static Result<Picture> ReadPngFile(const std::string& path);

    bool operator==(const Picture&) const = default;

private:
    std::size_t Offset(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // rows bottom to top, 4 bytes per pixel
};

} // namespace engine
