/*
 * Keeps one process-wide resolution and dpi behind static accessors, which all go through the same
 * ScreenState, so a change is seen by the next reader.
 */
#include "engine/render/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/Require.h"

namespace engine {

namespace {
struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    float dpi = 440.0f;
};
// Built on the first call, so code running during static initialisation already finds the
// defaults.
ScreenState& State() {
    static ScreenState state;
    return state;
}
} // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}

void Screen::SetResolution(int width, int height) {
    Require(width > 0 && height > 0,
            [&] { return Str("Screen::SetResolution needs positive sizes, got ", width, " x ", height); });
    State().width = width;
    State().height = height;
}

float Screen::Dpi() {
    return State().dpi;
}
void Screen::SetDpi(float dotsPerInch) {
    State().dpi = dotsPerInch;
}

void Screen::Reset() {
    // Assigning a fresh ScreenState takes every value back to its member initialiser.
    State() = ScreenState{};
}

} // namespace engine
