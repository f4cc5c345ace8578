/*
 * Reads the screen size in pixels afresh on each call, as floats so that ratios keep their
 * fraction.
 */
#include "game/core/ui/layout/ScreenData.h"

#include "engine/render/Screen.h"

engine::Vector2 ScreenData::GetScreenSize() {
    return {GetScreenWidth(), GetScreenHeight()};
}

float ScreenData::GetScreenWidth() {
    return static_cast<float>(engine::Screen::Width());
}

float ScreenData::GetScreenHeight() {
    return static_cast<float>(engine::Screen::Height());
}
