// UIManager's fly animation of UI elements.
#include <algorithm>

#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utilities/Utilities.h"
#include "game/home/shell/UIManager.h"

namespace {

// Paths no longer than this count as having no direction.
constexpr float SameSpotDistance = 0.00001f;

// Gives the plain function below a finished task to return when there is nothing to wait for.
engine::Task<void> Completed() {
    co_return;
}

// Ends when the sequence has gone: completed, or killed (with its parent, for example).
engine::Task<void> WaitForSequence(engine::Sequence sequence) {
    // The sequence is taken by value, so the waiting coroutine holds its own copy after the
    // caller's local variable has gone.
    co_await engine::WaitUntil([sequence] { return !sequence.IsActive(); });
}

} // namespace

// Not a coroutine: all copies and tweens are made before it returns, and only the waiting is left
// to the task. The prefab reference is therefore needed only during the call. With duplicateAmount
// of 0 or less none of the callbacks is called.
engine::Task<void> UIManager::AnimateUIElementMovement(
    const UITemplate& prefab, bool isLocal, engine::Transform& parent, int duplicateAmount, engine::Ease ease,
    std::function<void()> onStart, std::function<void()> onUpdate, engine::Vector2 startSizeDelta,
    engine::Vector2 endSizeDelta, engine::Vector3 startPoint, engine::Vector3 endPoint, float movementAngle,
    float time, float delay, float delayBetweenElements, std::function<void()> onComplete,
    std::function<void(engine::RectTransform&)> onEachComplete) {
    // Nothing to fly: no sequence would ever complete, so the animation ends at once.
    if (duplicateAmount <= 0) return Completed();

    engine::SceneManager& scenes = engine::SceneManager::Current();
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    // Ties the sequence to the parent, whose removal then also ends the wait in the returned task.
    sequence.SetLink(parent.Owner());
    const engine::Vector3 start = isLocal ? parent.InverseTransformPoint(startPoint) : startPoint;
    const engine::Vector3 end = endPoint;
    const engine::Vector3 path = end - start;
    // A path of almost no length has no usable direction, so it stays zero. side is then zero too,
    // and the copies do not swing.
    const engine::Vector3 direction =
        path.Magnitude() <= SameSpotDistance ? engine::Vector3{} : path.Normalized();
    // Perpendicular to the path in the x-y plane. Which of the two perpendiculars it is does not
    // matter, because sideOffset is drawn from both signs.
    const engine::Vector2 side = Utilities::RotateBy(engine::Vector2{direction.x, direction.y}, 90.0f);
    const std::vector<engine::Vector2> curve = uIElementMovementCurve;

    for (int i = 0; i < duplicateAmount; ++i) {
        engine::SceneObject& copy = scenes.Instantiate(prefab.templateName, &parent.Owner());
        // Otherwise a layout group on the parent could place the copy itself and work against the
        // position set by the animation.
        if (auto* layout = copy.GetComponent<engine::LayoutElement>()) layout->SetIgnoreLayout(true);
        if (!prefab.sprite.empty())
            if (auto* image = copy.GetComponent<engine::Image>()) image->SetSprite(prefab.sprite);
        auto& element = copy.GetTransformAs<engine::RectTransform>();
        element.SetSizeDelta(startSizeDelta);
        if (isLocal)
            element.SetLocalPosition(start);
        else
            element.SetPosition(start);

        sequence.PrependInterval(delay);

        // Here movementAngle is the largest sideways distance, not an angle. With 30 and a draw of
        // 12, the default curve gives a swing of 6 at progress 0.25, 12 at 0.5 and 0 at 1, so the
        // copy still lands on the end point.
        const float sideOffset = engine::Random::Range(-movementAngle, movementAngle);
        // The first copy has no extra wait; with 0.1 between elements the third (i = 2) gets 0.2.
        const float lateStart = delayBetweenElements * static_cast<float>(i);
        const engine::Handle<engine::RectTransform> elementHandle(element);
        engine::Tween move = engine::Tweens::Float(0.0f, 1.0f, time,
                                                   [=](float progress) {
                                                       // The copy may be destroyed in flight, so it is
                                                       // looked up on each step. The lambda has its own
                                                       // copy of the curve and calls a static method, so it
                                                       // does not need the UIManager.
                                                       engine::RectTransform* rect = elementHandle.Get();
                                                       if (rect == nullptr) return;
                                                       const float swing =
                                                           EvaluateCurve(curve, progress) * sideOffset;
                                                       const engine::Vector3 position =
                                                           start + path * std::clamp(progress, 0.0f, 1.0f) +
                                                           engine::Vector3{side.x, side.y, 0.0f} * swing;
                                                       if (isLocal)
                                                           rect->SetLocalPosition(position);
                                                       else
                                                           rect->SetPosition(position);
                                                   })
                                 .SetEase(ease)
                                 .SetDelay(lateStart)
                                 .SetLink(copy);
        if (onEachComplete)
            move.OnComplete([elementHandle, onEachComplete] {
                // Attached to the move and not to the sequence, so it reports each copy on its
                // own. A copy that no longer exists is not reported.
                if (engine::RectTransform* rect = elementHandle.Get()) onEachComplete(*rect);
            });
        sequence.Insert(0.0f, move);

        engine::Tweens::SizeDelta(element, endSizeDelta, time).SetEase(ease).SetDelay(lateStart);
        // A second, separate draw: here movementAngle limits the rotation about z, so the tilt of
        // a copy does not follow its swing.
        const float angle = engine::Random::Range(-movementAngle, movementAngle);
        engine::Tweens::LocalRotate(element, engine::Vector3{0.0f, 0.0f, angle}, time)
            .SetEase(ease)
            .SetDelay(lateStart);

        if (onStart) sequence.OnStart(onStart);
        if (onUpdate) sequence.OnUpdate(onUpdate);
        if (onComplete) sequence.OnComplete(onComplete);
    }
    return WaitForSequence(sequence);
}
