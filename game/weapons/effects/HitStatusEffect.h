#pragma once

#include "game/core/combat/IWarriorBelonged.h"
#include "game/weapons/effects/HitEffect.h"

// A lasting effect on a unit; it belongs to the owner behind the dealer that caused it.
class HitStatusEffect : public HitEffect, public Modules::Common::Scripts::IWarriorBelonged {
public:
    float statusEffectDuration = 0.0f; // seconds

    static constexpr auto Fields() {
        return engine::JsonFields<HitStatusEffect>(
            "HitStatusEffect", engine::Field("statusEffectDuration", &HitStatusEffect::statusEffectDuration));
    }

    Modules::Common::Scripts::IWarrior* WarriorBelonged() const override;
    void ProcessInfectedTarget() override {}
    void OnReleased() override { Owner().SetActive(false); }
};
