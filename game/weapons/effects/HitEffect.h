#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "game/core/pools/IPoolable.h"
#include "game/weapons/core/WarriorRef.h"
#include "game/weapons/core/WeaponJson.h"
#include "game/weapons/services/IEnemyUnit.h"

namespace engine {
class AudioSource;
}

// A pooled effect left by a hit. Taken from the pool it shows itself and plays its hit sound
// (throttled across every hit of the battle); given the unit it hit, a kind may act on it.
class HitEffect : public engine::Component, public IPoolable {
public:
    // Authored
    bool playRocketHitSound = false;
    bool hasAudioEffect = true;
    float delay = 0.0f; // seconds since the last hit sound before this one may play
    engine::Handle<engine::AudioSource> audioSource;
    engine::Vector2 pitchRandom{1.0f, 1.0f};
    int initalCapacity = 10;
    int maxAmount = 400;

    static constexpr auto Fields() {
        return engine::JsonFields<HitEffect>(
            "HitEffect", engine::Field("playRocketHitSound", &HitEffect::playRocketHitSound),
            engine::Field("hasAudioEffect", &HitEffect::hasAudioEffect),
            engine::Field("delay", &HitEffect::delay),
            engine::Field("pitchRandom", &HitEffect::pitchRandom, Vector2JsonField{}),
            engine::Field("initalCapacity", &HitEffect::initalCapacity),
            engine::Field("maxAmount", &HitEffect::maxAmount));
    }

    // Pool
    int InitalCapacity() const override { return initalCapacity; }
    int MaxAmount() const override { return maxAmount; }
    const std::string& Key() const override { return key; }
    void SetKey(std::string value) override { key = std::move(value); }
    float TimeToDie() const override { return timeToDie; }
    void SetTimeToDie(float value) override { timeToDie = value; }
    void OnGet() override { OnHitOccured(); }
    void OnCreated() override;
    void Notify() override;

    // Activates the effect and plays its sound when the shared throttle lets it.
    virtual void OnHitOccured();
    // The unit the effect sits on; the kind acts on it.
    void InfectAircraftController(IEnemyUnit* unit);
    void WeaklySetDamageDealer(Modules::Common::Scripts::IDamageDealer* dealer) {
        DamageDealer = DealerRef(dealer);
    }
    IEnemyUnit* InfectedTarget() const { return infectedTarget.Get(); }
    Modules::Common::Scripts::IDamageDealer* GetDamageDealer() const { return DamageDealer.Get(); }
    virtual void ProcessInfectedTarget() = 0;

    // The shared hit-sound throttle: true (and the throttle's time moved to now) when at least
    // `minimumGap` seconds of physics time passed since the last hit sound.
    static bool PassHitSoundThrottle(float minimumGap);

protected:
    MonoRef<IEnemyUnit> infectedTarget;
    DealerRef DamageDealer;
    std::string key;
    float timeToDie = 0.0f;
};
