/*
 * Keeps a sprite's name, native size and fill amount, marking the layout dirty when the sprite is
 * set.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetSprite(std::string spriteName) {
    sprite = std::move(spriteName);
    SetLayoutDirty();
}

void Image::SetSprite(std::string spriteName, Vector2 nativeSize) {
    sprite = std::move(spriteName);
    spriteSize = nativeSize;
    SetLayoutDirty();
}

void Image::SetNativeSize() {
    if (!HasSprite()) return;
    RectTransform& rect = GetRectTransform();
    // The size delta equals the real size only while both anchors coincide, so they are joined
    // first.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(spriteSize);
}

void Image::SetFillAmount(float value) {
    if (std::isnan(value)) return;
    fillAmount = Mathf::Clamp01(value);
}

} // namespace engine
