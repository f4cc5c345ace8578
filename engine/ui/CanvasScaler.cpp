/*
 * Turns a screen size into the number of screen pixels per canvas unit. ComputeScaleFactor keeps
 * one answer and calls Compute only when the size differs from the last one. The setters that
 * change an input must therefore drop that answer, or the old scale would stay until the screen is
 * resized.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/Require.h"

namespace engine {

void CanvasScaler::SetScaleFactor(float factor) {
    Require(factor > 0.0f, "CanvasScaler::SetScaleFactor needs a positive factor");
    scaleFactor = factor;
    Forget();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    Require(resolution.x > 0.0f && resolution.y > 0.0f, "CanvasScaler reference resolution must be positive");
    referenceResolution = resolution;
    Forget();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (screenSize != answeredFor) {
        answer = Compute(screenSize);
        answeredFor = screenSize;
    }
    return answer;
}

float CanvasScaler::Compute(Vector2 screenSize) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps a zero or negative side away from the logarithms and from a zero scale.
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return 1.0f;
    float widthScale = screenSize.x / referenceResolution.x;
    float heightScale = screenSize.y / referenceResolution.y;
    switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
        float logWidth = std::log2(widthScale);
        float logHeight = std::log2(heightScale);
        // Blending logarithms treats doubling and halving as equal and opposite: scales 2 and 0.5
        // at match 0.5 give exp2(0) = 1, where a linear blend would give 1.25.
        return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, matchWidthOrHeight));
    }
    case ScreenMatchMode::Expand:
        // The smaller scale leaves the canvas at least as large as the reference on both sides;
        // Shrink takes the larger, making it at most as large.
        return std::min(widthScale, heightScale);
    case ScreenMatchMode::Shrink:
        return std::max(widthScale, heightScale);
    }
    return 1.0f;
}

} // namespace engine
