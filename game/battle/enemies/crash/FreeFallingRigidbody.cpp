/*
 * Runs a wreck body from release to removal. DoFreeFall detaches it from its unit and starts the
 * Fall routine; a contact or an outside call then leads to GroundCrash or WaterCrash, which stops
 * the fall, starts Roll, releases the listed parts and schedules removal. Both crashes share
 * _terrainExplosionHappened, so the first one wins and later contacts do nothing. Deactivate holds
 * the body still while its unit carries it, and DoFreeFall undoes that state.
 */
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemies/AircraftFallingParticle.h"
#include "game/battle/enemies/crash/CrashPhysics.h"
#include "game/battle/enemies/crash/EnemyCutPartsController.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/combat/IReceiverOnDestroy.h"

namespace {

// Silent when there is no AudioManager, when audio is disabled, or when the source or its clip is
// missing, so callers can pass an empty handle's result.
void PlayOnce(engine::AudioSource* sound) {
    const AudioManager* audio = AudioManager::Instance();
    if (audio == nullptr || !audio->isAudioEnabled || sound == nullptr) return;
    if (const engine::AudioClip* clip = sound->Clip()) sound->PlayOneShot(*clip);
}

// Right, up and forward of a transform weighted by a draw from each axis of the range.
engine::Vector3 RandomSpin(const engine::Transform& at, engine::Vector3 min, engine::Vector3 max) {
    const float a = engine::Random::Range(min.x, max.x);
    const float b = engine::Random::Range(min.y, max.y);
    const float c = engine::Random::Range(min.z, max.z);
    return at.Right() * a + at.Up() * b + at.Forward() * c;
}

} // namespace

void FreeFallingRigidbody::Awake() {
    ReserveRoutines(3); // fall, roll, removal
}

// Fall

void FreeFallingRigidbody::DoFreeFall(float parentSpeed, engine::Vector3 /*forward*/) {
    // Without a body nothing changes, not even isDoingFreeFall.
    engine::Rigidbody* body = rb.Get();
    if (body == nullptr) return;
    isDoingFreeFall = true;
    engine::Transform& transform = body->GetTransform();
    // The wreck leaves its unit: it stays with the level, whatever becomes of the wave.
    if (BattleLevelController* level = BattleLevelManager::CurrentLevelContainer())
        transform.SetParent(&level->GetTransform(), true);
    // Reverses Deactivate: the body has to be enabled and non-kinematic before the velocity and
    // forces below can drive it.
    body->SetEnabled(true);
    body->SetIsKinematic(false);
    body->SetUseGravity(true);
    // Units' hit areas ignore TerrainLayer, so a hull left on their layer would drop through the
    // ground without a contact.
    if (engine::Collider* solid = hull.Get()) {
        // A hull on the unit's own object takes the unit's hit area along to the wreck layer.
        solid->Owner().SetLayer(CrashPhysics::WreckLayer);
        solid->SetEnabled(true);
    }
    // The speed goes along the body's own forward axis; the forward argument is not used.
    body->SetVelocity(transform.Forward() * parentSpeed);
    // VelocityChange ignores mass: a hitDownForce of 10 adds 10 units per second downwards to a
    // light and a heavy wreck alike.
    body->AddForce(engine::Vector3::Down() * hitDownForce, engine::ForceMode::VelocityChange);
    body->SetAngularVelocity(RandomSpin(transform, minCrashTorqueForce, maxCrashTorqueForce));
    // Drawn once per fall, so wrecks sink at different rates while each keeps a steady pull.
    fallGravity = engine::Random::Range(gravityRandom.x, gravityRandom.y);
    // Stopping the old routine first keeps a second call from applying the lift twice per physics
    // step.
    StopRoutine(fallRoutine);
    fallRoutine = StartRoutine(Fall());
}

void FreeFallingRigidbody::Deactivate() {
    if (engine::Rigidbody* body = rb.Get()) {
        body->SetIsKinematic(true);
        // Carried by its unit's transform: the physics step need not measure it until it falls.
        body->SetEnabled(false);
    }
    // The hull stays off until DoFreeFall, so a flying unit's hull makes no contacts.
    if (engine::Collider* solid = hull.Get()) solid->SetEnabled(false);
}

// Only falling and rolling bodies run a routine at each physics step; the others cost nothing.
engine::Routine FreeFallingRigidbody::Fall() {
    // Has no exit of its own; it runs until a crash stops it or the component goes. A positive
    // fallGravity works against gravity and slows the fall, more so for a light body because Force
    // mode divides by mass.
    for (;;) {
        co_await engine::NextFixedStep();
        if (engine::Rigidbody* body = rb.Get())
            body->AddForce(engine::Vector3::Up() * fallGravity, engine::ForceMode::Force);
    }
}

// Pushes the wreck away from the turret at each physics step until it is
// distanceFromPlayerThreshold away. A missing turret or body ends the routine as well.
engine::Routine FreeFallingRigidbody::Roll() {
    for (;;) {
        co_await engine::NextFixedStep();
        const BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
        engine::Rigidbody* body = rb.Get();
        if (turret == nullptr || body == nullptr) co_return;
        const engine::Vector3 away = body->Position() - turret->GetTransform().Position();
        const float distance = away.Magnitude();
        if (distance >= distanceFromPlayerThreshold) co_return; // far enough: the roll ends for good
        // A cut body was made kinematic by GroundCrash and cannot be pushed; the routine only
        // waits and checks the distance again at the next step.
        if (body->IsKinematic()) continue;
        // Right at the turret there is no usable direction, and dividing by a distance near zero
        // would give a huge one.
        const engine::Vector3 direction =
            distance <= ShortRollDistance ? engine::Vector3::Zero() : away * (1.0f / distance);
        // Added once per physics step and not scaled by the step's length, so the speed builds up:
        // a rollingForce of 0.1 gives 1 unit per second after ten steps.
        body->SetVelocity(body->Velocity() + direction * rollingForce);
    }
}

void FreeFallingRigidbody::StartRolling() {
    StopRoutine(rollRoutine);
    rollRoutine = StartRoutine(Roll());
}

engine::Subscription FreeFallingRigidbody::OnTerrainHit(std::function<void()> newAction) {
    return OnTerrainHitAction.Subscribe(std::move(newAction));
}

void FreeFallingRigidbody::DetachOnTerrainHit(
    std::span<const engine::Handle<FreeFallingRigidbody>> freeFallRbToDetach) {
    // Replaces the earlier list instead of adding to it. The handles are copied, so the caller's
    // span need not outlive the call.
    _rbToDetachOnTerrainHit.assign(freeFallRbToDetach.begin(), freeFallRbToDetach.end());
}

void FreeFallingRigidbody::ForcedDetachAndHit(engine::Vector3 parentVel) {
    terrainCollisionEnabled = false;
    // Only the size of the velocity is kept: (3, 0, 4) becomes a speed of 5 along the part's own
    // forward axis.
    DoFreeFall(parentVel.Magnitude(), engine::Vector3::Zero());
}

bool FreeFallingRigidbody::CanBeCut() const {
    const EnemyCutPartsController* parts = enemyCutPartsController.Get();
    return parts != nullptr && !parts->rigidbodies.empty();
}

// Contacts

void FreeFallingRigidbody::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* other = collision.collider.Get();
    if (other == nullptr || !ReactsToTerrain()) return;
    if (other->Owner().CompareTag(HARD_COLLIDER_TAG)) GroundCrash();
}

void FreeFallingRigidbody::OnTriggerEnter(engine::Collider& other) {
    if (!ReactsToTerrain()) return;
    // After this crash the wreck may sink on to the seabed, but the shared flag makes that contact
    // do nothing.
    if (other.Owner().CompareTag(OCEAN_TAG)) WaterCrash();
}

// Crashes

void FreeFallingRigidbody::GroundCrash() {
    if (_terrainExplosionHappened) return;
    // Set before the event, so a listener that reports another hit from its handler returns at
    // once instead of crashing the body again.
    _terrainExplosionHappened = true;
    OnTerrainHitAction.Emit();
    StopRoutine(fallRoutine);
    PlayOnce(terrainCrashSound.Get());
    engine::Rigidbody* body = rb.Get();
    // Read before the body may turn kinematic below; the pieces and the detached parts both start
    // from this value.
    const engine::Vector3 velocity = body != nullptr ? body->Velocity() : engine::Vector3::Zero();
    if (CanBeCut()) {
        // The particle systems move out first, before the intact look and the effect container are
        // switched off, so they are not hidden with a former parent there.
        for (const engine::Handle<AircraftFallingParticle>& particle : aircraftFallingParticles)
            if (AircraftFallingParticle* cutParticle = particle.Get()) cutParticle->AssignNewCutParent();
        if (engine::SceneObject* cut = cutContainer.Get()) cut->SetActive(true);
        if (engine::SceneObject* complete = completeContainer.Get()) complete->SetActive(false);
        if (engine::SceneObject* effects = particleContainer.Get()) effects->SetActive(false);
        for (const engine::Handle<engine::Rigidbody>& piece : enemyCutPartsController->rigidbodies)
            if (engine::Rigidbody* pieceBody = piece.Get()) pieceBody->SetVelocity(velocity);
        // The pieces now carry the motion, so the uncut body stops where it hit. A body that
        // cannot be cut stays dynamic and is the one that rolls.
        if (body != nullptr) body->SetIsKinematic(true);
    }
    if (!terrainCollisionParticle.empty() && body != nullptr)
        if (BattleLevelController* level = BattleLevelManager::CurrentLevelContainer())
            level->SpawnTimedParticle(terrainCollisionParticle, body->Position(), TerrainParticleSeconds);
    // The parts break off with the speed the body had when it hit, not the cut body's.
    for (const engine::Handle<FreeFallingRigidbody>& part : _rbToDetachOnTerrainHit)
        if (FreeFallingRigidbody* detached = part.Get()) detached->ForcedDetachAndHit(velocity);
    StartRolling();
    ScheduleRemoval();
}

void FreeFallingRigidbody::WaterCrash() {
    if (_terrainExplosionHappened) return;
    _terrainExplosionHappened = true;
    OnTerrainHitAction.Emit();
    StopRoutine(fallRoutine);
    StartRolling();
    PlayOnce(oceanHitSound.Get());
    engine::Rigidbody* body = rb.Get();
    if (body != nullptr) {
        // Divides both the speed and the spin by OceanSlowDown; were it 4, a speed of 20 would
        // drop to 5.
        body->SetVelocity(body->Velocity() * (1.0f / OceanSlowDown));
        body->SetAngularVelocity(body->AngularVelocity() * (1.0f / OceanSlowDown));
    }
    if (!oceanCollisionParticle.empty() && body != nullptr)
        if (BattleLevelController* level = BattleLevelManager::CurrentLevelContainer()) {
            // The splash belongs on the water surface, not at the body's depth, so its height
            // comes from the water marker when there is one.
            engine::Vector3 at = body->Position();
            const BattleEnvironmentController* environment = BattleEnvironmentManager::CurrentEnvironment();
            if (environment != nullptr && environment->oceanLevelPos)
                at.y = environment->oceanLevelPos->Position().y;
            level->SpawnTimedParticle(oceanCollisionParticle, at, OceanParticleSeconds);
        }
    // Runs after the slow-down, so the parts leave with the reduced speed, unlike in GroundCrash.
    DetachListed();
    ScheduleRemoval();
}

void FreeFallingRigidbody::DetachListed() {
    const engine::Rigidbody* body = rb.Get();
    const engine::Vector3 velocity = body != nullptr ? body->Velocity() : engine::Vector3::Zero();
    for (const engine::Handle<FreeFallingRigidbody>& part : _rbToDetachOnTerrainHit)
        if (FreeFallingRigidbody* detached = part.Get()) detached->ForcedDetachAndHit(velocity);
}

void FreeFallingRigidbody::ScheduleRemoval() {
    // Receivers are told now, at the crash, and not when the object is destroyed RemovalSeconds
    // later.
    Modules::Common::Scripts::IReceiverOnDestroy::NotifyAll(Owner());
    // A removal already under way is kept, so its countdown is not restarted.
    if (removal.IsEmpty()) removal = StartRoutine(RemoveLater());
}

engine::Routine FreeFallingRigidbody::RemoveLater() {
    co_await engine::WaitSeconds(RemovalSeconds);
    Owner().Destroy();
}

// From outside

void FreeFallingRigidbody::ExternallyBroadcastAboutHardCollision() {
    GroundCrash();
}

void FreeFallingRigidbody::ExternallyBroadcastAboutHardCollision(bool isFaked) {
    // Skips the ReactsToTerrain check that contacts go through, so a body that has not begun to
    // fall can be crashed too.
    GroundCrash();
    if (isFaked) HideTriggerColliders();
}

void FreeFallingRigidbody::ExternallyBroadcastAboutHardCollision(float forceOnCutBodies,
                                                                 engine::Vector3 forcePosition,
                                                                 float influenceRadius, float torqueForce) {
    // The crash comes first because it switches the cut look on and sets the pieces' velocities,
    // which the push then adds to. On a body that has already crashed only the push takes effect.
    GroundCrash();
    PushPieces(forceOnCutBodies, forcePosition, influenceRadius, torqueForce);
}

void FreeFallingRigidbody::ExternallyBroadcastAboutHardCollision(bool isFaked, float forceOnCutBodies,
                                                                 engine::Vector3 forcePosition,
                                                                 float influenceRadius, float torqueForce) {
    ExternallyBroadcastAboutHardCollision(isFaked);
    PushPieces(forceOnCutBodies, forcePosition, influenceRadius, torqueForce);
}

void FreeFallingRigidbody::HideTriggerColliders() {
    // Inactive objects are included because GroundCrash may just have switched off the look that
    // holds the triggers.
    for (engine::Collider* collider :
         Owner().GetComponentsInChildren<engine::Collider>(engine::IncludeInactive::Yes)) {
        if (!collider->IsTrigger()) continue;
        // A trigger on the body's own object would take the whole wreck away: it is switched
        // off instead.
        if (&collider->Owner() == &Owner())
            collider->SetEnabled(false);
        else
            collider->GetTransform().SetPosition(FakedCrashHideout);
    }
}

void FreeFallingRigidbody::PushPieces(float force, engine::Vector3 position, float radius, float torque) {
    const EnemyCutPartsController* parts = enemyCutPartsController.Get();
    if (parts == nullptr) return;
    for (const engine::Handle<engine::Rigidbody>& piece : parts->rigidbodies) {
        engine::Rigidbody* body = piece.Get();
        if (body == nullptr) continue;
        body->AddExplosionForce(force, position, radius);
        // Each axis is drawn separately, so pieces tumble differently: a draw of (0.5, -1, 0) with
        // a torque of 10 gives (5, -10, 0).
        const engine::Vector3 spin{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                   engine::Random::Range(-1.0f, 1.0f)};
        body->AddTorque(spin * torque);
    }
}
