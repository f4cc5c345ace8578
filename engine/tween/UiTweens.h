#pragma once
// Tweens of UI widgets, each targeted at (and bound to) the widget it animates, so a widget can
// kill or complete its own tweens with Tweens::KillTweensOf(&widget).

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;
class Text;

namespace Tweens {

// RectTransform
Tween AnchorPos(RectTransform& rect, Vector2 anchoredPosition, float duration);
Tween AnchorPosX(RectTransform& rect, float x, float duration);
Tween AnchorPosY(RectTransform& rect, float y, float duration);
Tween SizeDelta(RectTransform& rect, Vector2 sizeDelta, float duration);

// Alpha of a canvas group, or of a graphic's colour (an image's or a text's).
Tween Fade(CanvasGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween ColorTo(Graphic& graphic, Color color, float duration);
Tween FillAmount(Image& image, float fillAmount, float duration);

// Counts a text from one integer to another; the text is written only when the shown number
// changes. Without a formatter the number is written plainly ("12500").
Tween Counter(Text& text, int from, int to, float duration, std::function<std::string(int)> format = {});

Tween Value(Slider& slider, float value, float duration);

} // namespace Tweens
} // namespace engine
