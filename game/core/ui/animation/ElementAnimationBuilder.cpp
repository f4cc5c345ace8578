#include "game/core/ui/animation/ElementAnimationBuilder.h"

#include <array>
#include <memory>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/ui/effects/StrategyUIParticleView.h"
#include "game/core/utilities/Utilities.h"

namespace {

// What one element's flight keeps between updates.
struct FlyingElement {
    engine::Handle<engine::SceneObject> object;
    float progress = 0.0f;
    engine::Vector2 startPoint;
    engine::Vector2 dir; // unit vector towards the end, or zero
    float movementAngle = 0.0f;
};

} // namespace

ElementAnimationBuilder& ElementAnimationBuilder::SetDuration(float duration) {
    _duration = duration;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetTimeScale(float timeScale) {
    _timeScale = timeScale;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetDelay(float delay) {
    _delay = delay;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetEachItemDelayRange(engine::Vector2 range) {
    _eachItemDelayRange = range;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetItemAmount(int itemAmount) {
    _itemAmount = itemAmount;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetParentTransform(engine::Transform& parentTransform) {
    _parentTransform = engine::Handle<engine::Transform>(&parentTransform);
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetStartAndEndPoint(engine::Vector2 startPoint,
                                                                      engine::Vector2 endPoint) {
    _startPoint = startPoint;
    _endPoint = endPoint;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetStartAndEndSizeDelta(engine::Vector2 startSizeDelta,
                                                                          engine::Vector2 endSizeDelta) {
    _startSizeDelta = startSizeDelta;
    _endSizeDelta = endSizeDelta;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetSprite(std::string sprite, engine::Vector2 spriteSize) {
    _sprite = std::move(sprite);
    _spriteSize = spriteSize;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetMovementAngleRange(engine::Vector2 range) {
    _movementAngleRange = range;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetStartAngle(float startAngle) {
    _startAngle = startAngle;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetEndAngle(float endAngle) {
    _endAngle = endAngle;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetAsBurst() {
    _isBurst = true;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetBurstRange(engine::Vector4 burstRange) {
    _burstRange = burstRange;
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::SetAsRandomRotation() {
    _isRandomRotation = true;
    return *this;
}

ElementAnimationBuilder&
ElementAnimationBuilder::OnEachItemComplete(std::function<void(engine::SceneObject&)> action) {
    _onEachItemComplete = std::move(action);
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::OnStart(std::function<void()> action) {
    _onStart = std::move(action);
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::OnUpdate(std::function<void()> action) {
    _onUpdate = std::move(action);
    return *this;
}

ElementAnimationBuilder& ElementAnimationBuilder::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

float ElementAnimationBuilder::BendCurve(float progress) {
    // Keys with flat tangents: between two keys the value follows a smooth step.
    static constexpr std::array<engine::Vector2, 5> Keys{
        {{0.0f, 0.0f}, {0.25f, 0.65f}, {0.5f, 1.0f}, {0.75f, 0.65f}, {1.0f, 0.0f}}};
    const float t = engine::Mathf::Clamp01(progress);
    for (std::size_t i = 1; i < Keys.size(); ++i) {
        if (t > Keys[i].x) continue;
        const engine::Vector2 a = Keys[i - 1];
        const engine::Vector2 b = Keys[i];
        const float s = (t - a.x) / (b.x - a.x);
        return a.y + (b.y - a.y) * s * s * (3.0f - 2.0f * s);
    }
    return Keys.back().y;
}

engine::Transform& ElementAnimationBuilder::ResolveParent() const {
    if (engine::Transform* parent = _parentTransform.Get()) return *parent;
    if (StrategyUIParticleView* layer = StrategyUIParticleView::Instance())
        if (engine::RectTransform* rect = layer->rectTransform.Get()) return *rect;
    throw InspectorInitializationException(
        "ElementAnimationBuilder has no parent transform and no StrategyUIParticleView layer is loaded");
}

void ElementAnimationBuilder::Animate() {
    engine::Sequence sequence = engine::Tweens::CreateSequence();
    const float burstWait = _isBurst ? BurstSeconds : 0.0f;
    engine::Transform* parent = _itemAmount > 0 ? &ResolveParent() : nullptr;

    for (int i = 0; i < _itemAmount; ++i) {
        engine::SceneObject& object = parent->Owner().GetScene().CreateObjectWith<engine::RectTransform>(
            "FlyingElement", &parent->Owner());
        auto& rect = object.GetTransformAs<engine::RectTransform>();
        rect.SetLocalScale(engine::Vector3::One());

        if (_isRandomRotation) _endAngle = engine::Random::Range(0.0f, 360.0f);
        rect.SetLocalEulerAngles({0.0f, 0.0f, _startAngle});
        auto& image = object.AddComponent<engine::Image>();
        image.SetSprite(_sprite, _spriteSize);
        image.SetRaycastTarget(false);
        image.SetPreserveAspect(true);
        rect.SetSizeDelta(_startSizeDelta.SqrMagnitude() < MinStartSizeSqr ? _spriteSize : _startSizeDelta);
        rect.SetPosition({_startPoint.x, _startPoint.y, 0.0f});

        auto element = std::make_shared<FlyingElement>();
        element->object = engine::Handle<engine::SceneObject>(&object);
        element->startPoint = _startPoint;
        if (_isBurst) {
            const float xCircle = engine::Random::InsideUnitCircle().x;
            const float xDistance = engine::Random::Range(_burstRange.x, _burstRange.y);
            const float yCircle = engine::Random::InsideUnitCircle().y;
            const float yDistance = engine::Random::Range(_burstRange.z, _burstRange.w);
            element->startPoint = _startPoint + engine::Vector2(xCircle * xDistance, yCircle * yDistance);
            engine::Tweens::Move(rect, {element->startPoint.x, element->startPoint.y, 0.0f}, BurstSeconds)
                .SetEase(engine::Ease::OutSine);
        }

        element->movementAngle = engine::Random::Range(_movementAngleRange.x, _movementAngleRange.y);
        const engine::Vector2 toEnd = _endPoint - element->startPoint;
        element->dir = toEnd.Magnitude() < SamePointDistance ? engine::Vector2::Zero() : toEnd.Normalized();
        const float itemDelay = engine::Random::Range(_eachItemDelayRange.x, _eachItemDelayRange.y);
        const float startDelay = burstWait + itemDelay;

        sequence.SetTimeScale(_timeScale);

        const engine::Vector2 endPoint = _endPoint;
        engine::Tween progress =
            engine::Tweens::To<float>([element] { return element->progress; },
                                      [element](float value) { element->progress = value; }, 1.0f, _duration);
        progress.SetEase(engine::Ease::OutSine).SetDelay(startDelay).SetLink(object);
        progress.OnUpdate([element, endPoint] {
            engine::SceneObject* flying = element->object.Get();
            if (flying == nullptr) return;
            const engine::Vector2 side = Utilities::RotateBy(element->dir, 90.0f);
            const engine::Vector2 along = element->startPoint + (endPoint - element->startPoint) *
                                                                    engine::Mathf::Clamp01(element->progress);
            const engine::Vector2 position =
                along + side * (BendCurve(element->progress) * element->movementAngle);
            flying->GetTransform().SetPosition({position.x, position.y, 0.0f});
        });
        progress.OnComplete([element, onEach = _onEachItemComplete] {
            engine::SceneObject* flying = element->object.Get();
            if (flying != nullptr && onEach) onEach(*flying);
        });
        sequence.Insert(0.0f, progress);

        engine::Tween size = engine::Tweens::SizeDelta(rect, _endSizeDelta, _duration);
        size.SetEase(engine::Ease::OutSine).SetDelay(startDelay);
        sequence.Insert(0.0f, size);

        engine::Tween turn = engine::Tweens::LocalRotate(rect, {0.0f, 0.0f, _endAngle}, RotationSeconds,
                                                         engine::RotateMode::FastBeyond360);
        turn.SetEase(engine::Ease::OutSine).SetDelay(startDelay);
        sequence.Insert(0.0f, turn);

        if (_onStart) sequence.OnStart(_onStart);
        if (_onUpdate) sequence.OnUpdate(_onUpdate);
        if (_onComplete) sequence.OnComplete(_onComplete);
    }
    sequence.PrependInterval(_delay);
}
