/*
 * Runs the small state machine behind a radar icon: Show and Hide pick the animation and its
 * starting scale, and Update moves the scale each frame until it reaches 1 or 0. RadarController
 * sets the position before it calls Show or Hide, and resets an icon whenever it takes or returns
 * one.
 */
#include "game/battle/hud/PointerIcon.h"

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void PointerIcon::Awake() {
    SetImagesEnabled(false);
}

void PointerIcon::Show() {
    if (isShown) return;
    isShown = true;
    SetImagesEnabled(true);
    animation = Animation::Growing;
    SetScale(0.0f);
}

void PointerIcon::Hide() {
    if (!isShown) return;
    isShown = false;
    animation = Animation::Shrinking;
    SetScale(1.0f);
}

void PointerIcon::SetIconPosition(engine::Vector2 position, float rotation) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform());
    if (rect != nullptr) rect->SetAnchoredPosition(position);
    // The rotation changes only when the icon moves to another edge, so the transform is spared a
    // write in most frames.
    if (rotation != shownRotation) {
        shownRotation = rotation;
        GetTransform().SetLocalRotation(engine::Quaternion::Euler({0.0f, 0.0f, rotation}));
    }
}

void PointerIcon::ResetIcon() {
    isShown = false;
    animation = Animation::None;
    SetImagesEnabled(false);
    SetScale(0.0f);
}

void PointerIcon::Update() {
    if (animation == Animation::None) return;
    // A frame of 0.125 s gives a step of 0.5, so two such frames finish the animation.
    const float step = ScaleSpeed * engine::Time::DeltaTime();
    if (animation == Animation::Growing) {
        if (scale + step >= 1.0f) {
            SetScale(1.0f);
            animation = Animation::None;
        } else {
            SetScale(scale + step);
        }
        return;
    }
    if (scale - step <= 0.0f) {
        SetScale(0.0f);
        animation = Animation::None;
        // Only now, so that the shrinking itself can be seen.
        SetImagesEnabled(false);
    } else {
        SetScale(scale - step);
    }
}

void PointerIcon::SetImagesEnabled(bool on) {
    for (const engine::Handle<engine::Image>& handle : images)
        if (engine::Image* image = handle.Get()) image->SetEnabled(on);
}

void PointerIcon::SetScale(float value) {
    scale = value;
    GetTransform().SetLocalScale({value, value, value});
}
