/*
 * Drives the burn as a small state machine: Damaging, then Shrinking, then Idle and back to the
 * pool. ProcessInfectedTarget starts it and Update advances it, both through DamageStep; elapsed
 * is shared by the two timed phases and restarts with each.
 */
#include "game/weapons/effects/DamagePerSecondStatusEffect.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

void DamagePerSecondStatusEffect::ProcessInfectedTarget() {
    IEnemyUnit* unit = InfectedTarget();
    if (unit == nullptr || unit->Mono() == nullptr) return;
    GetTransform().SetParent(&unit->Mono()->GetTransform(), true);
    // A new target taken in mid-shrink needs the full size back, or the next shrink would remember
    // the reduced scale as the full one.
    if (phase == Phase::Shrinking) GetTransform().SetLocalScale(rememberedScale);
    phase = Phase::Damaging;
    elapsed = 0.0f;
    // The first step runs at once, with this frame's time.
    if (!DamageStep(engine::Time::DeltaTime())) {
        rememberedScale = GetTransform().LocalScale();
        phase = Phase::Shrinking;
        elapsed = 0.0f;
    }
}

bool DamagePerSecondStatusEffect::DamageStep(float dt) {
    IEnemyUnit* unit = InfectedTarget();
    // The time is tested before the damage and the last step is not cut: a duration of 1 with
    // steps of 0.4 s deals three steps, 1.2 s of damage.
    if (elapsed >= statusEffectDuration || unit == nullptr || !unit->IsAlive()) return false;
    unit->DoDamage(damagePerSecond * dt, this);
    elapsed += dt;
    return true;
}

void DamagePerSecondStatusEffect::Update() {
    const float dt = engine::Time::DeltaTime();
    if (phase == Phase::Damaging) {
        if (!DamageStep(dt)) {
            rememberedScale = GetTransform().LocalScale();
            phase = Phase::Shrinking;
            elapsed = 0.0f;
        }
        return;
    }
    if (phase != Phase::Shrinking) return;
    elapsed += dt;
    // The share left falls evenly from 1 to 0: after 0.25 s the effect has 0.75 of its size.
    const float left = 1.0f - std::min(elapsed / ShrinkDuration, 1.0f);
    GetTransform().SetLocalScale(rememberedScale * left);
    if (elapsed >= ShrinkDuration) {
        // The full size is restored before pooling, so the next use does not start at scale zero.
        GetTransform().SetLocalScale(rememberedScale);
        phase = Phase::Idle;
        ReleaseToPool(0.0f);
    }
}

void DamagePerSecondStatusEffect::OnReleased() {
    if (phase == Phase::Shrinking) GetTransform().SetLocalScale(rememberedScale);
    phase = Phase::Idle;
    HitStatusEffect::OnReleased();
}
