/*
 * Allocates a zeroed byte buffer once, at construction, and reads or writes pixels in it through
 * the rgba8 helpers. Single-pixel access turns coordinates into a byte offset first, while a fill
 * walks the buffer directly.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/render/Rgba8.h"

namespace engine {

RenderTexture::RenderTexture(int width_, int height_, int depthBits_)
    : width(width_), height(height_), depthBits(depthBits_) {
    // Must come before the allocation, since a negative size cast to std::size_t would become
    // enormous. At the limit, 16384 x 16384 x 4 is 1,073,741,824 bytes.
    Require(width > 0 && height > 0 && width <= MaxSize && height <= MaxSize,
            [&] { return Str("RenderTexture size out of range: ", width, " x ", height); });
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
    return std::make_shared<RenderTexture>(width, height, depthBits);
}

std::size_t RenderTexture::Offset(int x, int y) const {
    return rgba8::Offset(x, y, width, height, "RenderTexture");
}

Color32 RenderTexture::GetPixel(int x, int y) const {
    return rgba8::Read(pixels, Offset(x, y));
}

void RenderTexture::SetPixel(int x, int y, Color32 colour) {
    rgba8::Write(pixels, Offset(x, y), colour);
}

void RenderTexture::Fill(Color32 colour) {
    // The index is a byte offset, hence the step of 4. The buffer length is a multiple of 4, so
    // the last write ends exactly at its end.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        rgba8::Write(pixels, i, colour);
}

} // namespace engine
