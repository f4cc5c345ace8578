#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"

namespace engine {

RenderTexture::RenderTexture(int width_, int height_, int depthBits_)
    : width(width_), height(height_), depthBits(depthBits_) {
    Require(width > 0 && height > 0 && width <= MaxSize && height <= MaxSize,
            Str("RenderTexture size out of range: ", width, " x ", height));
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
}

std::size_t RenderTexture::Offset(int x, int y) const {
    Require(x >= 0 && y >= 0 && x < width && y < height,
            Str("RenderTexture pixel (", x, ", ", y, ") outside ", width, " x ", height));
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    std::size_t i = Offset(x, y);
    return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

void RenderTexture::SetPixel(int x, int y, Color32 colour) {
    std::size_t i = Offset(x, y);
    pixels[i] = colour.r;
    pixels[i + 1] = colour.g;
    pixels[i + 2] = colour.b;
    pixels[i + 3] = colour.a;
}

void RenderTexture::Fill(Color32 colour) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.r;
        pixels[i + 1] = colour.g;
        pixels[i + 2] = colour.b;
        pixels[i + 3] = colour.a;
    }
}

} // namespace engine
