/*
 * Keeps a list of targets near the owner's line of fire, sorted by weighted angle, and picks one
 * from it. Init has to come before Start, which throws without an owner and otherwise launches the
 * refresh routine. GetFirstTarget stays on its earlier choice while that remains valid and turns
 * to the list only afterwards.
 */
#include "game/weapons/core/ViewPortTargetsChecker.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/core/combat/IDamageable.h"
#include "game/core/combat/ITargetable.h"
#include "game/weapons/services/IBattleTargetSource.h"
#include "game/weapons/services/WeaponServices.h"

using Modules::Common::Scripts::IDamageable;
using Modules::Common::Scripts::ITargetable;
using Modules::Common::Scripts::IWarrior;

void ViewPortTargetsChecker::Init(IWarrior* warrior) {
    _warriorBelonged = WarriorRef(warrior);
    // This entry is what lets a lookup through the owner's items find the checker.
    if (warrior != nullptr) warrior->WarriorItems().push_back(this);
}

void ViewPortTargetsChecker::Start() {
    if (_warriorBelonged.Get() == nullptr)
        throw std::logic_error(
            "Warrior reference should not be null. Check if initialization of component failed.");
    StopRoutine(refreshRoutine);
    refreshRoutine = StartRoutine(RefreshRoutine());
}

engine::Routine ViewPortTargetsChecker::RefreshRoutine() {
    float timer = 0.0f;
    for (;;) {
        co_await engine::EndOfFrame();
        // At 60 frames per second one frame adds about 0.017, and the next finds the interval
        // passed and refreshes, so the list is rebuilt every second frame.
        if (timer < RefreshInterval) {
            timer += engine::Time::DeltaTime();
        } else {
            timer = 0.0f;
            RefreshTargets();
        }
    }
}

float ViewPortTargetsChecker::WeightedAngle(ITargetable& target) const {
    IWarrior* warrior = _warriorBelonged.Get();
    if (warrior == nullptr) return 0.0f;
    return WeightedAngleFrom(GetTransform().Position(), warrior->GetFacingDirection(), target);
}

// Closeness shrinks the angle, so near targets count as in view further off the line. At 30
// degrees and distance 50 the result is 30 * 0.25 = 7.5, within the 10 degree limit; from distance
// 200 on it stays 30.
float ViewPortTargetsChecker::WeightedAngleFrom(engine::Vector3 origin, engine::Vector3 facing,
                                                ITargetable& target) {
    engine::Component* mono = target.Mono();
    if (mono == nullptr) return 0.0f;
    const engine::Vector3 toTarget = mono->GetTransform().Position() - origin;
    const float distance = toTarget.Magnitude();
    const float angle = engine::Vector3::Angle(facing, toTarget);
    return angle * std::min(distance / MeasuredDistanceForConstAngle, 1.0f);
}

void ViewPortTargetsChecker::RefreshTargets() {
    candidates.clear();
    extras.clear();
    IBattleTargetSource& source = WeaponServices::TargetSource();
    source.GetAliveAircrafts(candidates);
    source.GetTargetables(extras);
    // Fixed before extras are appended, so the search covers the units alone and an extra that is
    // also a unit is not scored twice. It is a count because push_back may invalidate iterators.
    const std::size_t units = candidates.size();
    for (ITargetable* extra : extras)
        if (std::find(candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(units), extra) ==
            candidates.begin() + static_cast<std::ptrdiff_t>(units))
            candidates.push_back(extra);

    scored.clear();
    IWarrior* warrior = _warriorBelonged.Get();
    const engine::Vector3 origin = GetTransform().Position();
    const engine::Vector3 facing =
        warrior != nullptr ? warrior->GetFacingDirection() : engine::Vector3::Zero();
    for (ITargetable* candidate : candidates) {
        if (candidate == nullptr) continue;
        const float angle = WeightedAngleFrom(origin, facing, *candidate);
        if (angle < ViewportAngle) scored.push_back({angle, candidate});
    }
    // Insertion sort: stable (equal angles keep candidate order) and without a buffer; the
    // in-view list is short.
    for (std::size_t i = 1; i < scored.size(); ++i) {
        const Scored item = scored[i];
        std::size_t j = i;
        while (j > 0 && scored[j - 1].angle > item.angle) {
            scored[j] = scored[j - 1];
            --j;
        }
        scored[j] = item;
    }
    _currentViewportAvailableTargets.clear();
    // The scratch lists hold raw pointers meant for this refresh only; what outlasts it is stored
    // as TargetRef.
    for (const Scored& item : scored)
        _currentViewportAvailableTargets.emplace_back(item.target);
}

// The held target is measured against its present position, not the list, so it is kept even when
// another target has a smaller angle.
ITargetable* ViewPortTargetsChecker::GetFirstTarget() {
    if (ITargetable* current = _firstAircraftInViewportWithSmallestAngle.Get()) {
        auto* damageable = dynamic_cast<IDamageable*>(current);
        if ((damageable == nullptr || damageable->IsAlive()) && WeightedAngle(*current) <= ViewportAngle)
            return current;
    }
    // The list may hold a target destroyed since the last refresh: skip what is gone.
    _firstAircraftInViewportWithSmallestAngle.Reset();
    // The list ascends by angle, so the first entry that still exists had the smallest one at the
    // last refresh.
    for (const TargetRef& target : _currentViewportAvailableTargets) {
        if (target.Get() != nullptr) {
            _firstAircraftInViewportWithSmallestAngle = target;
            break;
        }
    }
    return _firstAircraftInViewportWithSmallestAngle.Get();
}
