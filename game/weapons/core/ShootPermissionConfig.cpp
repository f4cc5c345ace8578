/*
 * Decides whether a weapon may fire and drives the focus marks that show it. InitPermissionConfig
 * creates the UI copies and, for a Focus weapon, ties the focus check to the weapon's shooting
 * signals. FocusRoutine then polls the current target at each end of frame, builds up focus time
 * and sets `_isPermittedToShoot`, which GetShootPermission reads. The set-up has to run before the
 * weapon starts shooting, since the signals are subscribed there.
 */
#include "game/weapons/core/ShootPermissionConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "game/core/combat/IDamageable.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/weapons/core/CanvasReticle.h"
#include "game/weapons/core/CanvasTargetFocusSlider.h"
#include "game/weapons/core/ViewPortTargetsChecker.h"
#include "game/weapons/core/Weapon.h"
#include "game/weapons/services/WeaponServices.h"

using Modules::Common::Scripts::IDamageable;
using Modules::Common::Scripts::ITargetable;
using Modules::Common::Scripts::IWarrior;

namespace {

// Instantiates the template under the parent and hands back its T. If the template has no T, the
// copy is destroyed and the handle is empty, which callers treat as the mark not being there.
template <class T>
engine::Handle<T> CreateUnder(const std::string& templateName, engine::SceneObject& parent,
                              const char* what) {
    engine::SceneObject& copy = engine::SceneManager::Current().Instantiate(templateName, &parent);
    T* component = copy.GetComponent<T>();
    if (component == nullptr) {
        engine::Log::Error(engine::Str("Weapon ", parent.Name(), ": ", what, " template ", templateName,
                                       " lacks its component"));
        copy.Destroy();
    }
    return engine::Handle<T>(component);
}

void DeactivateIfAlive(engine::SceneObject* object) {
    if (object != nullptr) object->SetActive(false);
}

} // namespace

void ShootPermissionConfig::InitPermissionConfig(Weapon& weapon) {
    // Initialised again: the earlier set-up's subscriptions and focus check go.
    subscriptions.Clear();
    // The routine was started on the earlier weapon, so it is stopped there before `_parentWeapon`
    // is overwritten.
    if (Weapon* previous = _parentWeapon.Get()) previous->StopRoutine(focusRoutine);
    _parentWeapon = engine::Handle<Weapon>(&weapon);
    IWarrior* warrior = weapon.WarriorBelonged();

    // Without an warrior (the helper turret's guns) there is nobody to show UI for, as for an NPC.
    if (warrior == nullptr || warrior->WarriorInfo().IsNPC()) {
        // The authored flags themselves are cleared, so the creation steps below are skipped.
        hasFocusSlider = false;
        hasFocusIndicator = false;
        hasCanvasReticle = false;
    } else if (hasCanvasReticle && !_canvasReticle) {
        _canvasReticle = CreateUnder<CanvasReticle>(canvasReticleRef, weapon.Owner(), "reticle");
        if (CanvasReticle* reticle = _canvasReticle.Get()) reticle->SwitchToRegularView();
        subscriptions += GameServices::Get<IGameFlow>().OnBattleFinished.Subscribe([this] {
            if (CanvasReticle* reticle = _canvasReticle.Get()) reticle->Owner().SetActive(false);
        });
    }

    // Returns before the shooting signals are subscribed, so StopFocusCheck cannot withdraw a Free
    // weapon's permission.
    if (shootPermissionType == ShootPermissionType::Free) {
        _isPermittedToShoot = true;
        return;
    }
    _isPermittedToShoot = false;
    // Made only while no copy exists, so a repeated set-up does not stack markers; it stays
    // inactive until FocusRoutine sees a target.
    if (hasFocusIndicator && !_focusIndicatorObject) {
        engine::SceneObject& copy =
            engine::SceneManager::Current().Instantiate(focusIndicatorObjectRef, &weapon.Owner());
        copy.SetActive(false);
        _focusIndicatorObject = engine::Handle<engine::SceneObject>(&copy);
    }
    if (hasFocusSlider && !_focusSlider) {
        _focusSlider = CreateUnder<CanvasTargetFocusSlider>(focusSliderRef, weapon.Owner(), "focus slider");
        if (CanvasTargetFocusSlider* slider = _focusSlider.Get()) slider->Owner().SetActive(false);
        subscriptions += GameServices::Get<IGameFlow>().OnBattleFinished.Subscribe([this] {
            if (CanvasTargetFocusSlider* slider = _focusSlider.Get()) slider->Owner().SetActive(false);
        });
    }
    // An warrior-less weapon gets no checker: a checker needs an warrior to aim for. It never finds a
    // target, so a Focus weapon without an warrior never fires.
    if (warrior != nullptr && weapon.GetComponent<ViewPortTargetsChecker>() == nullptr)
        weapon.Owner().AddComponent<ViewPortTargetsChecker>().Init(warrior);

    // These callbacks capture `this`, so the config must stay at its address while `subscriptions`
    // holds them.
    subscriptions += weapon.OnShootingStarted.Subscribe([this] { StartFocusCheck(); });
    subscriptions += weapon.OnShootingEnd.Subscribe([this] { StopFocusCheck(); });
}

CanvasReticle* ShootPermissionConfig::Reticle() const {
    return _canvasReticle.Get();
}
engine::SceneObject* ShootPermissionConfig::FocusIndicator() const {
    return _focusIndicatorObject.Get();
}
CanvasTargetFocusSlider* ShootPermissionConfig::FocusSlider() const {
    return _focusSlider.Get();
}

// Maps health linearly onto the focus time range, clamped at both ends. With healths 100 to 300
// and times 1 to 3, a health of 150 gives s = 0.25 and 1.5 seconds; 500 gives 3. A target without
// health gets the low end.
float ShootPermissionConfig::DecidedFocusTime(ITargetable& target) const {
    if (!focusTimeCorrelatesWithHealth) return focusTime;
    auto* damageable = dynamic_cast<IDamageable*>(&target);
    if (damageable == nullptr) return focusTimeRange.x;
    const float low = healthsToCorrelateWith.x;
    const float high = healthsToCorrelateWith.y;
    float s = 0.0f;
    // Equal health ends would divide by zero; s then stays 0 and the low-end time is used.
    if (high != low) s = std::clamp((damageable->CurrentHealth() - low) / (high - low), 0.0f, 1.0f);
    return focusTimeRange.x + s * (focusTimeRange.y - focusTimeRange.x);
}

// Stopping first keeps a single routine running and starts each check without permission.
void ShootPermissionConfig::StartFocusCheck() {
    StopFocusCheck();
    if (Weapon* weapon = _parentWeapon.Get()) focusRoutine = weapon->StartRoutine(FocusRoutine());
}

void ShootPermissionConfig::StopFocusCheck() {
    if (Weapon* weapon = _parentWeapon.Get()) weapon->StopRoutine(focusRoutine);
    _isPermittedToShoot = false;
    HideFocusMarks();
}

// The reticle returns to its regular view instead of being hidden, since it stays on screen
// without a target.
void ShootPermissionConfig::HideFocusMarks() {
    DeactivateIfAlive(_focusIndicatorObject.Get());
    if (CanvasTargetFocusSlider* slider = _focusSlider.Get()) slider->Owner().SetActive(false);
    if (CanvasReticle* reticle = _canvasReticle.Get()) reticle->SwitchToRegularView();
}

// Goes through the owner's items, not the weapon's components; null as soon as the weapon, the
// owner or the checker is absent.
ITargetable* ShootPermissionConfig::CurrentTarget() const {
    Weapon* weapon = _parentWeapon.Get();
    IWarrior* warrior = weapon != nullptr ? weapon->WarriorBelonged() : nullptr;
    if (warrior == nullptr) return nullptr;
    ViewPortTargetsChecker* checker = warrior->GetWarriorItemOfType<ViewPortTargetsChecker>();
    return checker != nullptr ? checker->GetFirstTarget() : nullptr;
}

// Runs until it is stopped from outside. Progress lives in its locals, so a new check starts from
// zero, but `_focusedTarget` outlives it: firing again at the same target brings no change
// penalty.
engine::Routine ShootPermissionConfig::FocusRoutine() {
    float focusElapsed = 0.0f;
    float forgiveElapsed = 0.0f;
    bool changed = false;
    _isPermittedToShoot = false;
    for (;;) {
        // Each `continue` below comes back to this wait; without it the loop would never yield the
        // frame.
        co_await engine::EndOfFrame();
        const float dt = engine::Time::DeltaTime();
        ITargetable* target = CurrentTarget();
        if (target != nullptr && !_focusedTarget.Is(target)) {
            changed = true;
            _focusedTarget = TargetRef(target);
            _isPermittedToShoot = false;
            focusElapsed = 0.0f;
        }
        if (target == nullptr) {
            // The focused target is kept: found again within the forgive time it resumes its
            // progress without a penalty.
            _isPermittedToShoot = false;
            HideFocusMarks();
            // Tested before this frame's time is added, so progress is dropped on a later frame
            // than the one that passes the limit. Zeroing `focusElapsed` makes OnEndedFocusing
            // fire once per loss, and only if there was progress.
            if (forgiveElapsed > timeToForgive) {
                if (focusElapsed != 0.0f) OnEndedFocusing.Emit();
                focusElapsed = 0.0f;
            }
            forgiveElapsed += dt;
            continue;
        }
        const engine::Vector3 targetPosition = target->Mono()->GetTransform().Position();
        if (engine::SceneObject* indicator = _focusIndicatorObject.Get()) {
            indicator->SetActive(true);
            indicator->GetTransform().SetPosition(targetPosition);
        }
        if (CanvasTargetFocusSlider* slider = _focusSlider.Get()) {
            slider->Owner().SetActive(true);
            slider->SetPositionToFocus(targetPosition);
            slider->SwitchOnSliderView();
        }
        if (CanvasReticle* reticle = _canvasReticle.Get()) reticle->SwitchToTrackingView();
        if (changed) {
            // A change has just zeroed `focusElapsed`, so this empties the slider for the pause.
            if (CanvasTargetFocusSlider* slider = _focusSlider.Get()) slider->SetSliderPercent(focusElapsed);
            float waited = 0.0f;
            // Targets are not looked up during the pause, and its time does not count as focus.
            // With a penalty of 1 and a focus time of 2, permission comes about 3 seconds after
            // the change.
            while (waited < penaltyTimeForChangingTarget) {
                co_await engine::EndOfFrame();
                waited += engine::Time::DeltaTime();
            }
            changed = false;
        }
        // Each sighting restarts the forgive time, so separate short losses do not add up.
        forgiveElapsed = 0.0f;
        if (focusElapsed == 0.0f) OnStartedFocusing.Emit();
        // The target may have gone during the penalty; its focus time is read while it exists.
        ITargetable* focused = _focusedTarget.Get();
        if (focused == nullptr) continue;
        const float needed = DecidedFocusTime(*focused);
        // `needed` is above a non-negative `focusElapsed` here, so the division is by a positive
        // number: 0.5 of 2 seconds fills a quarter.
        if (needed > focusElapsed) {
            if (CanvasTargetFocusSlider* slider = _focusSlider.Get())
                slider->SetSliderPercent(focusElapsed / needed);
            // Read afresh because `dt` dates from before the pause, if there was one.
            focusElapsed += engine::Time::DeltaTime();
        } else {
            if (CanvasTargetFocusSlider* slider = _focusSlider.Get()) slider->SwitchOnFocusedView();
            if (CanvasReticle* reticle = _canvasReticle.Get()) reticle->SwitchToFocusView();
            _isPermittedToShoot = true;
        }
    }
}
