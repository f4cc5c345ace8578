#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/weapons/core/WarriorRef.h"
#include "game/weapons/core/WeaponJson.h"

namespace engine {
class SceneObject;
}
class Weapon;
class CanvasReticle;
class CanvasTargetFocusSlider;

// A weapon's fire permission: Free weapons may always fire; Focus weapons only once they have
// held the same target in their sights for the focus time. The target is the owner's
// ViewPortTargetsChecker's first target, looked up on every check so that any checker the owner
// registers serves all its weapons.
//
// The focus check runs on the weapon from OnShootingStarted to OnShootingEnd. Every target
// change, target loss or end of firing withdraws the permission.
class ShootPermissionConfig {
public:
    enum class ShootPermissionType { Free = 0, Focus = 1 };

    // Authored
    ShootPermissionType shootPermissionType = ShootPermissionType::Free;
    bool hasCanvasReticle = false;
    std::string canvasReticleRef; // CanvasReticle template
    bool focusTimeCorrelatesWithHealth = false;
    float focusTime = 0.0f;                    // seconds
    engine::Vector2 focusTimeRange;            // seconds at the low (x) and high (y) end of the health range
    engine::Vector2 healthsToCorrelateWith;    // health points, x to y
    float timeToForgive = 0.0f;                // seconds a lost target keeps its focus progress
    float penaltyTimeForChangingTarget = 1.0f; // seconds of pause after the target changes
    bool hasFocusIndicator = false;
    std::string focusIndicatorObjectRef; // template of the marker placed on the target
    bool hasFocusSlider = false;
    std::string focusSliderRef; // CanvasTargetFocusSlider template

    static constexpr auto Fields() {
        using S = ShootPermissionConfig;
        return engine::JsonFields<S>(
            "ShootPermissionConfig", engine::Field("shootPermissionType", &S::shootPermissionType),
            engine::Field("hasCanvasReticle", &S::hasCanvasReticle),
            engine::Field("canvasReticleRef", &S::canvasReticleRef),
            engine::Field("focusTimeCorrelatesWithHealth", &S::focusTimeCorrelatesWithHealth),
            engine::Field("focusTime", &S::focusTime),
            engine::Field("focusTimeRange", &S::focusTimeRange, Vector2JsonField{}),
            engine::Field("healthsToCorrelateWith", &S::healthsToCorrelateWith, Vector2JsonField{}),
            engine::Field("timeToForgive", &S::timeToForgive),
            engine::Field("penaltyTimeForChangingTarget", &S::penaltyTimeForChangingTarget),
            engine::Field("hasFocusIndicator", &S::hasFocusIndicator),
            engine::Field("focusIndicatorObjectRef", &S::focusIndicatorObjectRef),
            engine::Field("hasFocusSlider", &S::hasFocusSlider),
            engine::Field("focusSliderRef", &S::focusSliderRef));
    }

    // Set-up, once per InitWeapon. An NPC owner's weapon, and a weapon without an owner, get no
    // reticle, indicator or slider.
    void InitPermissionConfig(Weapon& weapon);
    bool GetShootPermission() const { return _isPermittedToShoot; }

    // Focus time for a target: focusTime, or from its health along the authored ranges.
    float DecidedFocusTime(Modules::Common::Scripts::ITargetable& target) const;

    // Raised when focusing on a target starts and when lost progress is dropped.
    engine::Signal<> OnStartedFocusing;
    engine::Signal<> OnEndedFocusing;

    // The created copies (empty when not asked for).
    CanvasReticle* Reticle() const;
    engine::SceneObject* FocusIndicator() const;
    CanvasTargetFocusSlider* FocusSlider() const;

private:
    void StartFocusCheck();
    void StopFocusCheck();
    void HideFocusMarks();
    engine::Routine FocusRoutine();
    Modules::Common::Scripts::ITargetable* CurrentTarget() const;

    engine::Handle<Weapon> _parentWeapon;
    bool _isPermittedToShoot = false;
    engine::Handle<engine::SceneObject> _focusIndicatorObject;
    engine::Handle<CanvasTargetFocusSlider> _focusSlider;
    engine::Handle<CanvasReticle> _canvasReticle;
    engine::RoutineHandle focusRoutine;
    TargetRef _focusedTarget;
    engine::SubscriptionSet subscriptions;
};
