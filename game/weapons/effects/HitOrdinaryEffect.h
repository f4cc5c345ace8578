#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/weapons/effects/HitEffect.h"

// The usual hit effect: may stick a visual to the unit it hit and leave a status effect on it.
class HitOrdinaryEffect : public HitEffect {
public:
    bool LeavesHitEffectOnInfected = false;
    std::string hitEffectOnInfectedRef; // HitEffect template
    bool LeavesStatusEffectOnInfected = false;
    std::string statusEffect; // HitStatusEffect template

    static constexpr auto Fields() {
        using H = HitOrdinaryEffect;
        return engine::JsonFields<H>(
            "HitOrdinaryEffect", engine::Field("LeavesHitEffectOnInfected", &H::LeavesHitEffectOnInfected),
            engine::Field("hitEffectOnInfectedRef", &H::hitEffectOnInfectedRef),
            engine::Field("LeavesStatusEffectOnInfected", &H::LeavesStatusEffectOnInfected),
            engine::Field("statusEffect", &H::statusEffect));
    }

    void ProcessInfectedTarget() override;
    void OnReleased() override { Owner().SetActive(false); }
};
