/*
 * Converts viewport, world and screen points into canvas positions measured from the canvas
 * centre, and works out the normalized scroll position that centres a point or an item in a scroll
 * view. World and screen points are first reduced to viewport coordinates, so one formula serves
 * all three. The immediate focus calls write the computed position at once, while the routine
 * versions compute the same target and glide to it over several frames. Those routines hold
 * handles instead of references, because the scroll view or the item can disappear while they are
 * suspended.
 */
#include "game/core/utilities/Utilities.h"

#include "engine/core/Require.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// Canvas positions

engine::Vector3 Utilities::ViewportToCanvasPosition(const engine::Canvas& canvas,
                                                    engine::Vector3 viewportPosition) {
    const engine::Vector2 size = canvas.GetRectTransform().SizeDelta();
    // Viewport coordinates run from 0 to 1, so taking away one half moves the origin to the
    // middle. On a canvas 1920 wide, x = 0.75 becomes 480 and x = 0 becomes -960. Depth is
    // dropped.
    return {(viewportPosition.x - 0.5f) * size.x, (viewportPosition.y - 0.5f) * size.y, 0.0f};
}

engine::Vector3 Utilities::WorldToCanvasPosition(const engine::Canvas& canvas, engine::Vector3 worldPosition,
                                                 engine::Camera* camera) {
    engine::Camera* through = camera != nullptr ? camera : engine::Camera::Main();
    // The caller's camera wins and the main camera is the fallback; the check comes before the
    // pointer is used below.
    engine::Require(through != nullptr,
                    "Utilities::WorldToCanvasPosition: no camera given and no main camera");
    return ViewportToCanvasPosition(canvas, through->WorldToViewportPoint(worldPosition));
}

engine::Vector3 Utilities::ScreenToCanvasPosition(const engine::Canvas& canvas,
                                                  engine::Vector3 screenPosition) {
    // Pixels divided by the screen size give viewport coordinates: 960 on a screen 1920 wide is
    // 0.5, the canvas centre.
    return ViewportToCanvasPosition(canvas,
                                    {screenPosition.x / static_cast<float>(engine::Screen::Width()),
                                     screenPosition.y / static_cast<float>(engine::Screen::Height()), 0.0f});
}

// Scroll focusing

engine::Vector2 Utilities::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          engine::Vector2 focusPoint) {
    // Starts from the current position, so an axis that is switched off or has nothing to scroll
    // keeps its value.
    engine::Vector2 position = scrollView.NormalizedPosition();
    const engine::RectTransform* content = scrollView.Content();
    const engine::RectTransform* visible = content ? content->ParentRectTransform() : nullptr;
    if (visible == nullptr) return position;

    const engine::Vector2 size = content->GetRect().Size();
    const engine::Vector3 scale = content->LocalScale();
    const engine::Vector2 view = visible->GetRect().Size();
    const float width = size.x * scale.x;
    const float height = size.y * scale.y;
    // The focus point is in unscaled content units from the lower left corner. Half the view is
    // subtracted so the point lands in the middle, not at the edge. With content 1000 wide, a view
    // of 400 and scale 1, focus 500 gives (500 - 200) / 600 = 0.5, and focus 100 is clamped to 0.
    // Requiring the content to be larger than the view also keeps the divisor above zero.
    if (scrollView.Horizontal() && view.x < width)
        position.x = engine::Mathf::Clamp01((focusPoint.x * scale.x - view.x * 0.5f) / (width - view.x));
    if (view.y < height && scrollView.Vertical())
        position.y = engine::Mathf::Clamp01((focusPoint.y * scale.y - view.y * 0.5f) / (height - view.y));
    return position;
}

engine::Vector2 Utilities::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          const engine::RectTransform& item) {
    const engine::RectTransform* content = scrollView.Content();
    if (content == nullptr) return scrollView.NormalizedPosition();
    // Uses the centre of the rectangle, so an item is centred the same way whatever its pivot.
    const engine::Vector2 centre = item.GetRect().Center();
    const engine::Vector3 world = item.TransformPoint({centre.x, centre.y, 0.0f});
    const engine::Vector3 local = content->InverseTransformPoint(world);
    const engine::Vector2 size = content->GetRect().Size();
    const engine::Vector2 pivot = content->Pivot();
    // Local coordinates count from the content's pivot, while the point overload counts from the
    // lower left corner. With a width of 1000 and pivot 0.5, local x = -200 becomes 300. The
    // content's scale is not applied here, since the overload multiplies by it.
    return CalculateFocusedScrollPosition(
        scrollView, engine::Vector2{local.x + size.x * pivot.x, local.y + size.y * pivot.y});
}

void Utilities::FocusAtPoint(engine::ScrollRect& scrollView, engine::Vector2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void Utilities::FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

engine::Routine Utilities::FocusAtPointRoutine(engine::ScrollRect& scrollView, engine::Vector2 focusPoint,
                                               float speed) {
    // Handles are made before the coroutine is created; a reference parameter would not keep the
    // object valid across a suspension.
    return FocusAtPointRoutineBody(engine::Handle<engine::ScrollRect>(scrollView), focusPoint, speed);
}

engine::Routine Utilities::FocusOnItemRoutine(engine::ScrollRect& scrollView,
                                              const engine::RectTransform& item, float speed) {
    return FocusOnItemRoutineBody(engine::Handle<engine::ScrollRect>(scrollView),
                                  engine::Handle<engine::RectTransform>(item), speed);
}

engine::Routine Utilities::FocusAtPointRoutineBody(engine::Handle<engine::ScrollRect> scrollView,
                                                   engine::Vector2 focusPoint, float speed) {
    const engine::ScrollRect* view = scrollView.Get();
    if (view == nullptr) co_return;
    // The target is computed once, so content that changes size during the movement is not
    // followed.
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(*view, focusPoint),
                                         speed);
}

engine::Routine Utilities::FocusOnItemRoutineBody(engine::Handle<engine::ScrollRect> scrollView,
                                                  engine::Handle<engine::RectTransform> item, float speed) {
    const engine::ScrollRect* view = scrollView.Get();
    const engine::RectTransform* focused = item.Get();
    if (view == nullptr || focused == nullptr) co_return;
    co_await LerpToScrollPositionRoutine(scrollView, CalculateFocusedScrollPosition(*view, *focused), speed);
}

// Here speed is the inverse of the duration: 2 finishes in about half a second. It must be
// positive for t to reach 1 and end the loop.
engine::Routine Utilities::LerpToScrollPositionRoutine(engine::Handle<engine::ScrollRect> scrollView,
                                                       engine::Vector2 targetNormalizedPos, float speed) {
    engine::ScrollRect* view = scrollView.Get();
    if (view == nullptr) co_return;
    const engine::Vector2 start = view->NormalizedPosition();
    float t = 0.0f;
    view->SetNormalizedPosition(start);
    for (;;) {
        co_await engine::NextFrame();
        // Looked up again after each wait, as the scroll view may have been destroyed in the
        // meantime.
        view = scrollView.Get();
        if (view == nullptr) co_return;
        // Unscaled time lets the scroll go on while game time is slowed or stopped.
        t += speed * engine::Time::UnscaledDeltaTime();
        // Ends on the exact target. Past 1 the easing formula would turn back: t = 1.5 would give
        // 0.75.
        if (t >= 1.0f) {
            view->SetNormalizedPosition(targetNormalizedPos);
            co_return;
        }
        // Quadratic ease out, fast at first: t = 0.5 has already covered 0.75 of the way.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        view->SetNormalizedPosition(start + (targetNormalizedPos - start) * eased);
    }
}
