#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Color32.h"

namespace engine {

// A colour target a camera renders into: width x height RGBA8 pixels, row 0 at the bottom.
// Nothing is drawn headless, so it holds what the last clear or a test wrote.
// Shared between the cameras that draw into it and the code that reads it back.
class RenderTexture {
public:
    static constexpr int MaxSize = 16384;

    // Require: sizes in 1..MaxSize. Starts as transparent black.
    RenderTexture(int width, int height, int depthBits = 24);
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Width() const { return width; }
    int Height() const { return height; }
    int DepthBits() const { return depthBits; }

    // Pixels. Require: coordinates inside the texture.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 colour);
    void Fill(Color32 colour);
    // Rows bottom to top, 4 bytes per pixel.
    std::span<const std::uint8_t> Pixels() const { return pixels; }

private:
    std::size_t Offset(int x, int y) const;

    std::string name;
    int width = 0;
    int height = 0;
    int depthBits = 24;
    std::vector<std::uint8_t> pixels;
};

} // namespace engine
