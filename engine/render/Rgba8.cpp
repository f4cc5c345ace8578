/*
 * Turns a bounds-checked pixel coordinate into the byte index that Read and Write take.
 */
#include "engine/render/Rgba8.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"

std::size_t engine::rgba8::Offset(int x, int y, int width, int height, const char* kind) {
    Require(x >= 0 && y >= 0 && x < width && y < height,
            [&] { return Str(kind, " pixel (", x, ", ", y, ") outside ", width, " x ", height); });
    // Widened before multiplying, so the product is not formed in int; (2, 1) at width 4 gives (4
    // + 2) * 4 = 24.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}
