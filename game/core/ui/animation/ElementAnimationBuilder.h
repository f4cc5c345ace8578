#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

// Builds a swarm of small UI images that fly from a start point to an end point on randomly
// bent paths, optionally after bursting out of the start point.
//
//   ElementAnimationBuilder::Create()
//       .SetSprite("oil_icon", {64, 64})
//       .SetStartAndEndPoint(from, to)
//       .SetItemAmount(25)
//       .OnEachItemComplete([](engine::SceneObject& item) { item.Destroy(); })
//       .Animate();
//
// Animate makes every element at once (visible at the start point) and starts one sequence
// that flies them; the sequence plays by itself and the builder may go away. The elements are
// never destroyed by the builder: the caller disposes of each one as it arrives. Without a
// parent of their own they go under the strategy page's UI particle layer.
class ElementAnimationBuilder {
public:
    static constexpr float BurstSeconds = 0.5f;              // burst move, and the flight's extra wait
    static constexpr float RotationSeconds = 1.0f;           // the turn to the end angle
    static constexpr float MinStartSizeSqr = 9.9999994e-11f; // below: the sprite's own size
    static constexpr float SamePointDistance = 1e-5f;        // closer start and end: no bend

    ElementAnimationBuilder() = default;
    static ElementAnimationBuilder Create() { return {}; }

    // Settings; each returns the same builder.
    ElementAnimationBuilder& SetDuration(float duration);
    ElementAnimationBuilder& SetTimeScale(float timeScale);
    ElementAnimationBuilder& SetDelay(float delay);
    ElementAnimationBuilder& SetEachItemDelayRange(engine::Vector2 range); // (min, max) seconds
    ElementAnimationBuilder& SetItemAmount(int itemAmount);
    ElementAnimationBuilder& SetParentTransform(engine::Transform& parentTransform);
    // World x, y; z is always 0.
    ElementAnimationBuilder& SetStartAndEndPoint(engine::Vector2 startPoint, engine::Vector2 endPoint);
    // A start size of (0, 0) means the sprite's own size.
    ElementAnimationBuilder& SetStartAndEndSizeDelta(engine::Vector2 startSizeDelta,
                                                     engine::Vector2 endSizeDelta);
    // The sprite by name with its own size in pixels.
    ElementAnimationBuilder& SetSprite(std::string sprite, engine::Vector2 spriteSize);
    ElementAnimationBuilder& SetMovementAngleRange(engine::Vector2 range); // (min, max) sideways bend
    ElementAnimationBuilder& SetStartAngle(float startAngle);
    ElementAnimationBuilder& SetEndAngle(float endAngle);
    ElementAnimationBuilder& SetAsBurst();
    ElementAnimationBuilder& SetBurstRange(engine::Vector4 burstRange); // (x min, x max, y min, y max)
    ElementAnimationBuilder& SetAsRandomRotation();
    ElementAnimationBuilder& OnEachItemComplete(std::function<void(engine::SceneObject&)> action);
    ElementAnimationBuilder& OnStart(std::function<void()> action);
    ElementAnimationBuilder& OnUpdate(std::function<void()> action);
    ElementAnimationBuilder& OnComplete(std::function<void()> action);

    // Makes the elements and starts their flight. InspectorInitializationException when there are
    // elements to make and neither a parent nor the strategy particle layer exists.
    void Animate();

    // The sideways bend over the flight: 0 at both ends, 1 halfway, through (0.25, 0.65) and
    // (0.75, 0.65), flat at every key.
    static float BendCurve(float progress);

private:
    engine::Transform& ResolveParent() const;

    float _duration = 1.0f;
    float _timeScale = 1.0f;
    float _delay = 0.0f;
    engine::Vector2 _eachItemDelayRange{0.0f, 1.0f};
    int _itemAmount = 100;
    std::string _sprite;
    engine::Vector2 _spriteSize;
    engine::Vector2 _startPoint;
    engine::Vector2 _endPoint;
    engine::Vector2 _startSizeDelta;
    engine::Vector2 _endSizeDelta;
    engine::Vector2 _movementAngleRange{-200.0f, 200.0f};
    float _startAngle = 0.0f;
    float _endAngle = 0.0f;
    bool _isRandomRotation = false;
    bool _isBurst = false;
    engine::Vector4 _burstRange;
    engine::Handle<engine::Transform> _parentTransform;
    std::function<void(engine::SceneObject&)> _onEachItemComplete;
    std::function<void()> _onStart;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
};
