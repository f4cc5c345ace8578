#pragma once

#include <string>

#include "engine/events/Signal.h"
#include "engine/physics/LayerMask.h"
#include "game/core/combat/IHitDetector.h"
#include "game/core/combat/IPreciseWeapon.h"
#include "game/weapons/core/WarriorRef.h"
#include "game/weapons/kinds/NonProjectileBasedWeapon.h"
#include "game/weapons/services/IEnemyUnit.h"

namespace engine {
class Collider;
}
class HitEffect;
class LaserChecker;

// A beam that burns the enemy unit it rests on: each fire tick deals damage × DamageMultiplier
// to the unit under the beam. While firing, a ray routine fits the beam to the collider it
// touched last, places the burn particle short of the hit point and raises OnHit while a unit
// is under the beam. A cutting laser breaks the wreck of a unit it destroyed apart.
class ContinuousLaser : public NonProjectileBasedWeapon,
                        public Modules::Common::Scripts::IHitDetector,
                        public Modules::Common::Scripts::IPreciseWeapon {
public:
    static constexpr float GrowDuration = 0.5f;   // beam out at StartShooting
    static constexpr float ShrinkDuration = 0.2f; // beam in at StopShooting
    static constexpr float EaseDuration = 0.1f;   // beam back to full length with nothing hit

    // Authored
    float damage = 0.0f; // per fire tick
    engine::LayerMask layersToInteract;
    engine::Handle<LaserChecker> laserChecker;
    float laserMaxDistance = 0.0f;
    std::string laserHittingEffect; // HitEffect template of the burn particle
    engine::Handle<engine::Transform> burnParticlePlacement;
    bool shouldCutEnemies = false;
    float forceOnCutBodies = 0.0f;
    float torqueForceOnCutBodies = 0.0f;
    float influenceRadiusOnCutBodies = 0.0f;
    bool leavesHitEffectOnEnemy = false;
    std::string onEnemyHitEffect;   // HitEffect template
    float hitEffectCoolDown = 0.0f; // seconds between burn marks on a unit

    static constexpr auto Fields() {
        using L = ContinuousLaser;
        return engine::JsonFields<L>(
            "ContinuousLaser", engine::Field("damage", &L::damage),
            engine::Field("layersToInteract", &L::layersToInteract, LayerMaskField{}),
            engine::Field("laserMaxDistance", &L::laserMaxDistance),
            engine::Field("laserHittingEffect", &L::laserHittingEffect),
            engine::Field("shouldCutEnemies", &L::shouldCutEnemies),
            engine::Field("forceOnCutBodies", &L::forceOnCutBodies),
            engine::Field("torqueForceOnCutBodies", &L::torqueForceOnCutBodies),
            engine::Field("influenceRadiusOnCutBodies", &L::influenceRadiusOnCutBodies),
            engine::Field("leavesHitEffectOnEnemy", &L::leavesHitEffectOnEnemy),
            engine::Field("onEnemyHitEffect", &L::onEnemyHitEffect),
            engine::Field("hitEffectCoolDown", &L::hitEffectCoolDown));
    }

    void InitWeapon(Modules::Common::Scripts::IWarrior* warriorBelonged) override;
    void StartShooting() override;
    void StopShooting() override;
    engine::Signal<>& OnHit() override { return onHit; }

    // The unit under the beam and the collider of it that was entered.
    IEnemyUnit* UnitUnderBeam() const { return _hitInfo.aircraftController.Get(); }
    HitEffect* BurnParticle() const;

protected:
    void OpenFire() override;
    void AfterFireCall() override {}

private:
    struct LayerMaskField {
        engine::Json Write(const engine::LayerMask& mask) const { return mask.value; }
        void Read(const engine::Json& json, engine::LayerMask& mask, engine::JsonReader& reader) const {
            if (json.is_number_integer()) {
                mask.value = json.get<int>();
            } else {
                reader.Problem("expected a layer mask (an integer)");
            }
        }
    };
    struct HitInfo {
        MonoRef<IEnemyUnit> aircraftController;
        engine::Handle<engine::Collider> colliderThatWasHit;
    };

    void OnColliderEntered(engine::Collider& collider);
    void OnAllCollidersExited();
    void DropUnitUnderBeam();
    void SetBurnParticleActive(bool active);
    engine::Routine RayRoutine();

    engine::Signal<> onHit;
    HitInfo _hitInfo;
    engine::Handle<engine::Collider> _lastTriggeredCollider;
    engine::Handle<HitEffect> _burnParticle;
    engine::Handle<engine::Transform> _laserCheckerTransform;
    float _shootStartTime = 0.0f;
    engine::RoutineHandle rayRoutine;
    engine::Subscription unitDestroyed;
};
