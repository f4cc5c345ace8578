/*
 * Runs one rocket flight as a small state machine that can be started again on the same object.
 * Launch resets the state, the next Update makes the rocket alive, and LateUpdate aims it once and
 * then moves it forward. Damage and trigger contacts lead to Explode, which takes the rocket off
 * the lists and starts the explosion countdown; Update later calls Remove, which hands it to the
 * pool. Launch must come before the launcher's report to the level manager, because it sets the
 * listed flag that allows the later sign-off.
 */
#include "game/battle/enemyweapons/EnemyRocketController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/BattleManager.h"
#include "game/battle/enemyweapons/EnemyFire.h"
#include "game/battle/enemyweapons/EnemyRocketPool.h"
#include "game/battle/enemyweapons/TargetsContainer.h"
#include "game/battle/hud/RadarController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/weapons/core/WeaponXYRotationWrapper.h"

void EnemyRocketController::Awake() {
    // The centre is remembered because Explode moves it away, and Launch needs the original to
    // make a reused rocket touchable again.
    if (const engine::BoxCollider* box = collider.Get()) colliderCentre = box->Center();
}

void EnemyRocketController::Launch() {
    if (engine::BoxCollider* box = collider.Get()) box->SetCenter(colliderCentre);
    if (engine::SceneObject* look = completeContainer.Get()) look->SetActive(true);
    if (engine::SceneObject* look = destroyedContainer.Get()) look->SetActive(false);
    if (engine::SceneObject* sound = destroyedSound.Get()) sound->SetActive(false);
    // Not alive yet: until BeginFlight, DoDamage and the contacts that would explode the rocket
    // have no effect.
    isAlive = false;
    currentHealth = 0.0f;
    launched = true;
    firstFrame = true;
    flying = false;
    exploded = false;
    lifeLeft = LifeSeconds;
    explosionLeft = 0.0f;
    listed = true; // the launcher reports it to the level manager next
}

void EnemyRocketController::BeginFlight() {
    firstFrame = false;
    isAlive = true;
    currentHealth = 1.0f;
    if (RadarController* radar = RadarController::Instance()) radar->AddRocketToList(GetTransform());
    // The arming time of the player's shells counts from here, not from Launch.
    startTime = engine::Time::TimeSinceStart();
    flying = true;
    firstStep = true;
}

void EnemyRocketController::Update() {
    if (!launched) return;
    if (firstFrame) BeginFlight();
    const float dt = engine::Time::DeltaTime();
    // An exploded rocket no longer uses up lifeLeft, so one hit at 29.5 s still shows its full 3 s
    // of explosion.
    if (exploded) {
        explosionLeft -= dt;
        if (explosionLeft <= 0.0f) Remove();
        return;
    }
    lifeLeft -= dt;
    if (lifeLeft <= 0.0f) {
        // Still flying at 30 s: it leaves the rockets in flight and the radar first.
        if (isAlive) {
            isAlive = false;
            currentHealth = 0.0f;
            LeaveFlightLists();
        }
        Remove();
    }
}

void EnemyRocketController::LateUpdate() {
    if (!flying) return;
    engine::Transform& transform = GetTransform();
    if (firstStep) {
        firstStep = false;
        // Without a turret the target is a point one unit ahead, so the rocket keeps its heading
        // apart from the noise.
        engine::Vector3 target = transform.Position() + transform.Forward();
        if (const BattleGunSystemManager* turret = BattleGunSystemManager::Instance()) {
            const WeaponXYRotationWrapper* model = turret->SystemWeaponWrapper();
            target =
                (model != nullptr ? model->GetTransform().Position() : turret->GetTransform().Position()) +
                engine::Vector3{0.0f, AimRaise, 0.0f};
        }
        EnemyFire::FaceWithNoise(transform, target, forwardNoise);
    }
    // The step scales with the frame time: 60 units per second over a 0.02 s frame is 1.2 units.
    const engine::Vector3 next =
        transform.Position() + transform.Forward() * (speed * engine::Time::DeltaTime());
    if (engine::Rigidbody* body = rb.Get())
        body->MovePosition(next);
    else
        transform.SetPosition(next);
}

void EnemyRocketController::DoDamage(float /*damage*/, IDamageDealer* /*damageDealer*/) {
    if (isAlive) Explode(ShotDown::Yes);
}

void EnemyRocketController::OnTriggerEnter(engine::Collider& other) {
    const engine::SceneObject& object = other.Owner();
    if (object.CompareTag(EnemyFire::BulletTag)) {
        // A shell that touches the rocket 1.5 s into its flight is ignored; at 2 s or later it
        // explodes it.
        if (isAlive && engine::Time::TimeSinceStart() - startTime >= BulletArmingSeconds)
            Explode(ShotDown::Yes);
    } else if (object.CompareTag(EnemyFire::LaserTag) || object.CompareTag(EnemyFire::RocketTag)) {
        if (isAlive) Explode(ShotDown::Yes);
    } else if (object.CompareTag(EnemyFire::TerrainTag)) {
        if (isAlive) Explode(ShotDown::No);
    } else if (object.CompareTag(EnemyFire::PlayerTag)) {
        if (!isAlive) return;
        const GameplayType type = BattleManager::CurrentGameplayType();
        // In other gameplay types the rocket still explodes on the turret, but reports no hit and
        // plays no hit sound.
        if (type == GameplayType::Defence || type == GameplayType::Duel) {
            if (BattleGunSystemManager* turret = BattleGunSystemManager::Instance()) turret->RocketHit();
            EnemyFire::PlayHitSound(bulletPlayerHitSound.Get(), pitchRandom);
        }
        Explode(ShotDown::No);
    } else if (object.CompareTag(EnemyFire::PlayerBulletCloseAreaTag)) {
        if (BattleGunSystemManager* turret = BattleGunSystemManager::Instance()) turret->BulletPassedBy();
    }
}

void EnemyRocketController::Explode(ShotDown shotDown) {
    if (!isAlive) return;
    // The collider is moved far up instead of being switched off, so the explosion meets nothing
    // while its 3 s run.
    if (engine::BoxCollider* box = collider.Get()) box->SetCenter({0.0f, OutOfReach, 0.0f});
    isAlive = false;
    currentHealth = 0.0f;
    LeaveFlightLists();
    if (engine::SceneObject* look = completeContainer.Get()) look->SetActive(false);
    const AudioManager* audio = AudioManager::Instance();
    // BuildRocket gives this source play-on-awake, so switching the object on is what starts the
    // sound; with audio disabled it stays off.
    if (engine::SceneObject* sound = destroyedSound.Get())
        sound->SetActive(audio != nullptr && audio->isAudioEnabled);
    if (engine::SceneObject* look = destroyedContainer.Get()) look->SetActive(true);
    flying = false;
    LeaveTargets();
    exploded = true;
    explosionLeft = ExplosionSeconds;
    // Emitted last, so listeners find the rocket already off the lists and exploded. Hits on the
    // terrain or the turret pass ShotDown::No and emit nothing.
    if (shotDown == ShotDown::Yes) BattleEvents::EnemyRocketShotDown().Emit();
}

void EnemyRocketController::LeaveFlightLists() {
    // The flag lets one launch sign off once, though Explode, the end of life and OnDestroy may
    // each come here.
    if (!listed) return;
    listed = false;
    if (BattleLevelManager* level = BattleLevelManager::Instance()) level->EnemyRocketDestroyed(*this);
    if (RadarController* radar = RadarController::Instance()) radar->RemoveRocketFromList(GetTransform());
}

void EnemyRocketController::LeaveTargets() {
    if (TargetsContainer* targets = TargetsContainer::Instance()) targets->RemoveTargetable(*this);
}

void EnemyRocketController::Remove() {
    // Repeats what Explode did for an exploded rocket, but is the first call for one that ran out
    // of time.
    LeaveTargets();
    launched = false;
    flying = false;
    firstFrame = false;
    if (EnemyRocketPool* pool = EnemyRocketPool::Instance())
        pool->Return(*this);
    else
        Owner().Destroy();
}

void EnemyRocketController::OnDestroy() {
    // Covers a rocket destroyed in flight, for example with its level container, which would
    // otherwise stay in the lists.
    LeaveTargets();
    isAlive = false;
    LeaveFlightLists();
}
