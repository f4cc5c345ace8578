#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// A picture on the UI, by sprite name. Its preferred layout size is the sprite's native size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // Sprite
    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string spriteName);
    // A sprite with its size in pixels, for SetNativeSize and layout.
    void SetSprite(std::string spriteName, Vector2 nativeSize);
    bool HasSprite() const { return !sprite.empty(); }
    Vector2 SpriteSize() const { return spriteSize; }
    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();

    // Drawing
    Type GetType() const { return type; }
    void SetType(Type value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value); // clamped to 0..1; NaN is ignored
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    // Layout
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override { return spriteSize.x; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override { return spriteSize.y; }

private:
    std::string sprite;
    Vector2 spriteSize;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

} // namespace engine
