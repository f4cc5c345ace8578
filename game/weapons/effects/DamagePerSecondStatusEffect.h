#pragma once

#include "engine/core/Math.h"
#include "game/core/combat/IDamageDealer.h"
#include "game/weapons/effects/HitStatusEffect.h"

// Burns the unit it sits on: damagePerSecond for statusEffectDuration seconds (stopping at once
// when the unit dies or is destroyed), then shrinks away over 1 s and goes back to its pool.
// Stepped in Update: a hit creates nothing.
class DamagePerSecondStatusEffect : public HitStatusEffect, public Modules::Common::Scripts::IDamageDealer {
public:
    static constexpr float ShrinkDuration = 1.0f;

    float damagePerSecond = 0.0f;

    static constexpr auto Fields() {
        return engine::JsonFields<DamagePerSecondStatusEffect>(
            "DamagePerSecondStatusEffect",
            engine::Field("damagePerSecond", &DamagePerSecondStatusEffect::damagePerSecond));
    }

    Modules::Common::Scripts::IWarrior* WarriorBelonged() const override {
        return HitStatusEffect::WarriorBelonged();
    }
    void ProcessInfectedTarget() override;
    void OnReleased() override;

    bool IsDamaging() const { return phase == Phase::Damaging; }
    bool IsShrinking() const { return phase == Phase::Shrinking; }

protected:
    void Update() override;

private:
    enum class Phase { Idle, Damaging, Shrinking };
    // One damage step of dt seconds; false once the burn is over.
    bool DamageStep(float dt);

    Phase phase = Phase::Idle;
    float elapsed = 0.0f;
    engine::Vector3 rememberedScale = engine::Vector3::One();
};
