/*
 * Each function pairs a getter and a setter for one widget property, passes them to To and makes
 * the widget the tween's target. The getters read the live widget, so the start is the value found
 * when it is captured. Counter differs: its first number is given by the caller.
 */
#include "engine/tween/UiTweens.h"

#include <climits>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::Tweens {

// The lambdas hold raw pointers: each tween is bound to its widget, so it never runs them once
// the widget's object is destroyed.

Tween AnchorPos(RectTransform& rect, Vector2 anchoredPosition, float duration) {
    // The lambdas outlive this call, so they copy a pointer; capturing the reference parameter by
    // value would copy the widget.
    RectTransform* r = &rect;
    return To<Vector2>([r] { return r->AnchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); },
                       anchoredPosition, duration)
        .SetTarget(r);
}

Tween AnchorPosX(RectTransform& rect, float x, float duration) {
    RectTransform* r = &rect;
    return To<float>([r] { return r->AnchoredPosition().x; },
                     [r](float v) {
                         // y is read again at every write, so an AnchorPosY tween can run on the
                         // same rect; a y kept from creation would undo its movement.
                         r->SetAnchoredPosition({v, r->AnchoredPosition().y});
                     },
                     x, duration)
        .SetTarget(r);
}

Tween AnchorPosY(RectTransform& rect, float y, float duration) {
    RectTransform* r = &rect;
    return To<float>([r] { return r->AnchoredPosition().y; },
                     [r](float v) {
                         r->SetAnchoredPosition({r->AnchoredPosition().x, v});
                     },
                     y, duration)
        .SetTarget(r);
}

Tween SizeDelta(RectTransform& rect, Vector2 sizeDelta, float duration) {
    RectTransform* r = &rect;
    return To<Vector2>([r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, sizeDelta,
                       duration)
        .SetTarget(r);
}

Tween Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return To<float>([g] { return g->Alpha(); }, [g](float v) { g->SetAlpha(v); }, alpha, duration)
        .SetTarget(g);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    // Replaces only alpha in the colour of the moment, so red, green and blue may change during
    // the fade.
    return To<float>([g] { return g->GetColor().a; },
                     [g](float v) { g->SetColor(g->GetColor().WithAlpha(v)); }, alpha, duration)
        .SetTarget(g);
}

Tween ColorTo(Graphic& graphic, Color color, float duration) {
    Graphic* g = &graphic;
    // Writes all four channels, so a Fade running on the same graphic competes with it for alpha.
    return To<Color>([g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, color, duration)
        .SetTarget(g);
}

Tween FillAmount(Image& image, float fillAmount, float duration) {
    Image* i = &image;
    return To<float>([i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, fillAmount,
                     duration)
        .SetTarget(i);
}

Tween Counter(Text& text, int from, int to, float duration, std::function<std::string(int)> format) {
    Text* t = &text;
    auto write = [t, format = std::move(format), shown = INT_MIN, written = false](int value) mutable {
        // The written flag lets the first value through even if it equals the INT_MIN that shown
        // begins with. After that, steps giving 7, 7 and 8 set the text twice.
        if (written && value == shown) return;
        shown = value;
        written = true;
        t->SetText(format ? format(value) : std::to_string(value));
    };
    // The start is the constant `from`; the text's present content is never read.
    return To<int>([from] { return from; }, std::move(write), to, duration).SetTarget(t);
}

Tween Value(Slider& slider, float value, float duration) {
    Slider* s = &slider;
    return To<float>([s] { return s->Value(); }, [s](float v) { s->SetValue(v); }, value, duration)
        .SetTarget(s);
}

} // namespace engine::Tweens
