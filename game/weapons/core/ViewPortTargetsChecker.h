#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/combat/IWarriorItem.h"
#include "game/weapons/core/WarriorRef.h"

// Picks an owner's target: of the current wave's alive units and the extra targets, the one
// nearest to the owner's line of fire, by angle weighted with distance. Registered with its
// owner (Init), it serves all the owner's weapons and homing projectiles.
//
// Its in-view list is rebuilt in place at most once per 0.01 s of frame time, from when the
// checker starts until it is destroyed.
class ViewPortTargetsChecker : public engine::Component, public Modules::Common::Scripts::IWarriorItem {
public:
    static constexpr float ViewportAngle = 10.0f;                  // degrees
    static constexpr float MeasuredDistanceForConstAngle = 200.0f; // distance units
    static constexpr float RefreshInterval = 0.01f;                // seconds of frame time

    // Stores the owner and appends the checker to its WarriorItems.
    void Init(Modules::Common::Scripts::IWarrior* owner);
    Modules::Common::Scripts::IWarrior* WarriorBelonged() const override { return _warriorBelonged.Get(); }

    // The current target while it is alive (or not damageable) and within the view angle;
    // otherwise the first of the in-view list, or none.
    Modules::Common::Scripts::ITargetable* GetFirstTarget();

    // The angle in degrees between the owner's facing and the direction to the target, times
    // min(distance / 200, 1); 0 when either vector has no length.
    float WeightedAngle(Modules::Common::Scripts::ITargetable& target) const;
    // Rebuilds the in-view list now (the refresh routine calls it).
    void RefreshTargets();
    // Held by handle: a target destroyed since the refresh reads as none.
    const std::vector<TargetRef>& ViewportTargets() const { return _currentViewportAvailableTargets; }

protected:
    void Start() override;

private:
    struct Scored {
        float angle = 0.0f;
        Modules::Common::Scripts::ITargetable* target = nullptr;
    };
    engine::Routine RefreshRoutine();
    // The weighted angle from a given position and facing: a refresh reads both once.
    static float WeightedAngleFrom(engine::Vector3 origin, engine::Vector3 facing,
                                   Modules::Common::Scripts::ITargetable& target);

    std::vector<TargetRef> _currentViewportAvailableTargets;
    TargetRef _firstAircraftInViewportWithSmallestAngle;
    WarriorRef _warriorBelonged;
    engine::RoutineHandle refreshRoutine;
    // Scratch lists, kept with their capacity.
    std::vector<Modules::Common::Scripts::ITargetable*> candidates;
    std::vector<Modules::Common::Scripts::ITargetable*> extras;
    std::vector<Scored> scored;
};
