/*
 * Flies one pooled bullet from its launch to its return to the pool. StartBullet arms the flight,
 * LateUpdate turns the bullet once and then advances it, and OnTriggerEnter picks what a contact
 * does. The flags flying and returning carry the state between them: an impact clears the first
 * and sets the second, and the next LateUpdate hands the bullet back.
 */
#include "game/battle/enemyweapons/AircraftBulletController.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/BattleManager.h"
#include "game/battle/enemyweapons/EnemyFire.h"
#include "game/battle/player/BattleGunSystemManager.h"

void AircraftBulletController::StartBullet(engine::Vector3 _endPos, float _damage, float _forwardNoise) {
    endPos = _endPos;
    damage = _damage;
    forwardNoise = _forwardNoise;
    // A pooled bullet starts again at a new place, so the trail points of its last flight must go
    // first.
    if (engine::TrailRenderer* line = trail.Get()) line->Clear();
    flying = true;
    returning = false;
    firstStep = true;
    // The range check in LateUpdate measures from here, so the bullet has to be in place before
    // StartBullet is called, as FireBullet does.
    startPosition = GetTransform().Position();
}

void AircraftBulletController::LateUpdate() {
    if (returning) {
        BackToPool();
        return;
    }
    if (!flying) return;
    engine::Transform& transform = GetTransform();
    if (firstStep) {
        firstStep = false;
        EnemyFire::FaceWithNoise(transform, endPos, forwardNoise);
    }
    // At the default speed of 300, a frame of 0.02 s moves the bullet 6 units.
    const engine::Vector3 next =
        transform.Position() + transform.Forward() * (speed * engine::Time::DeltaTime());
    if (engine::Rigidbody* body = rb.Get())
        body->MovePosition(next);
    else
        transform.SetPosition(next);
    // Comparing squares saves a root: the default distance of 2000 gives a limit of 4,000,000.
    if ((next - startPosition).SqrMagnitude() > maxFlightDistance * maxFlightDistance) BackToPool();
}

void AircraftBulletController::OnDisable() {
    flying = false;
    returning = false;
}

void AircraftBulletController::OnTriggerEnter(engine::Collider& other) {
    // Impact clears flying, so a second contact before the next late update is ignored and one
    // bullet makes one impact.
    if (!flying) return;
    const engine::SceneObject& object = other.Owner();
    if (object.CompareTag(EnemyFire::TerrainTag) || object.CompareTag(EnemyFire::HardColliderTag)) {
        Impact(terrainHitParticle);
    } else if (object.CompareTag(EnemyFire::OceanTag)) {
        Impact(oceanHitParticle);
    } else if (object.CompareTag(EnemyFire::PlayerTag)) {
        switch (BattleManager::CurrentGameplayType()) {
        case GameplayType::Defence:
        case GameplayType::Duel:
            if (BattleGunSystemManager* turret = BattleGunSystemManager::Instance())
                turret->BulletHit(damage);
            break;
        case GameplayType::Attack:
            PlayHitSound();
            break;
        default:
            throw std::out_of_range("gameplayType");
        }
        Impact(terrainHitParticle);
    } else if (object.CompareTag(EnemyFire::PlayerBulletCloseAreaTag)) {
        if (BattleGunSystemManager* turret = BattleGunSystemManager::Instance()) turret->BulletPassedBy();
    }
    // "baseItem" and every other tag: nothing.
}

void AircraftBulletController::Impact(const std::string& effectTemplate) {
    EnemyFire::SpawnImpact(effectTemplate, GetTransform().Position(), ImpactSeconds);
    // Sent back after the physics step that found the contact, not from inside its delivery.
    flying = false;
    returning = true;
}

void AircraftBulletController::PlayHitSound() {
    EnemyFire::PlayHitSound(bulletPlayerHitSound.Get(), pitchRandom);
}

void AircraftBulletController::BackToPool() {
    flying = false;
    returning = false;
    OnObjectDestroyed();
}
