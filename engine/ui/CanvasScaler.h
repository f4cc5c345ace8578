#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Scale of a root canvas: a constant factor, or one that makes the reference resolution fit the
// screen. Read by the Canvas on the same object.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode UiScaleMode() const { return scaleMode; }
    void SetUiScaleMode(ScaleMode mode) {
        scaleMode = mode;
        Forget();
    }
    // The factor of ConstantPixelSize.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float factor); // Require: positive
    Vector2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Vector2 resolution); // Require: both sides positive
    ScreenMatchMode ScreenMatch() const { return screenMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode) {
        screenMatchMode = mode;
        Forget();
    }
    // 0 matches the width, 1 the height; between them the scales are blended logarithmically.
    float MatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) {
        matchWidthOrHeight = Mathf::Clamp01(match);
        Forget();
    }

    // Canvas units per screen pixel inverted: screen pixels per canvas unit. The answer for the
    // last screen size is kept: canvases ask every frame.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    float Compute(Vector2 screenSize) const;
    void Forget() { answeredFor = {-1.0f, -1.0f}; }

    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    mutable Vector2 answeredFor{-1.0f, -1.0f}; // the screen size `answer` is for
    mutable float answer = 1.0f;
};

} // namespace engine
