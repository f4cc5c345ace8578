#pragma once

namespace engine {

// The device screen: a settable resolution in pixels, portrait 1080 x 1920 by default.
// Cameras without a render target map their viewport rect onto it.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int Width();
    static int Height();
    // Require: both sizes positive.
    static void SetResolution(int width, int height);
    static float Dpi();
    static void SetDpi(float dotsPerInch);

    // Back to the default resolution and dpi; for test fixtures.
    static void Reset();
};

} // namespace engine
