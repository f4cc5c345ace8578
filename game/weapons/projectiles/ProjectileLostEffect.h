#pragma once

#include <string>

#include "engine/json/JsonFields.h"

// What a projectile does when it has flown too far from its origin.
struct ProjectileLostEffect {
    enum class LostEffectType { Destroy = 0, DestroyAndHit = 1 };

    LostEffectType lostEffectType = LostEffectType::Destroy;
    std::string hitEffectOnDestroy; // HitEffect template, for DestroyAndHit
    float lifeTime = 1.5f;          // seconds the effect plays before it goes back to its pool

    static constexpr auto Fields() {
        return engine::JsonFields<ProjectileLostEffect>(
            "ProjectileLostEffect", engine::Field("lostEffectType", &ProjectileLostEffect::lostEffectType),
            engine::Field("hitEffectOnDestroy", &ProjectileLostEffect::hitEffectOnDestroy),
            engine::Field("lifeTime", &ProjectileLostEffect::lifeTime));
    }
};
