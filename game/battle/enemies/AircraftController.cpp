/*
 * Carries an enemy aircraft from creation to wreck. Awake prepares its spline, health and
 * listeners; StartAircraft waits out the delay, then lets the spline follower run and starts a
 * per-frame routine that sets the speed and emits the current path sample. Contacts are sorted by
 * tag and lead to DoDamage or StrikeHit, while instant strikes go directly to Kill, the single
 * gate to the death sequence. isAlive is the state they share: it blocks further damage and
 * decides whether movement is reported as flight or crash.
 */
#include "game/battle/enemies/AircraftController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Node.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineFollower.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/BattleManager.h"
#include "game/battle/boosters/RainBombController.h"
#include "game/battle/boosters/ShockWaveController.h"
#include "game/battle/enemies/crash/FreeFallingRigidbody.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/hud/RadarController.h"
#include "game/battle/hud/WorldMarkers.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/combat/IDamageDealer.h"
#include "game/core/combat/KillAttribution.h"
#include "game/core/pools/IPoolable.h"
#include "game/core/pools/Pooler.h"
#include "game/core/save/DataManager.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/missiles/SelfGuidedDefenceRocket.h"
#include "game/weapons/projectiles/Projectile.h"

namespace {

using Modules::Common::Scripts::KillAttribution;

// Defence and Duel put the unit on the radar and shrink it until it departs; Attack does not.
bool IsDefenceOrDuel(GameplayType type) {
    switch (type) {
    case GameplayType::Defence:
    case GameplayType::Duel:
        return true;
    case GameplayType::Attack:
        return false;
    }
    // Reached only by a value outside the enumerators above, which would otherwise run off the end
    // of the function.
    throw std::out_of_range("gameplayType");
}

bool SoundEffectsOn() {
    const AudioManager* audio = AudioManager::Instance();
    return audio != nullptr && audio->isAudioEnabled;
}

} // namespace

// Creation

void AircraftController::Awake() {
    ReserveRoutines(ReservedRoutines); // a unit made at level generation starts them mid-battle
    infectedHitEffects.clear();
    // The steps below work on splineComputer, so it has to be taken from the follower first.
    if (engine::SplineFollower* follower = splineFollower.Get()) splineComputer = follower->Spline();
    ShrinkForGameplayType();
    FlattenStartSpline();
    // The rebuild comes after flattening so that it works on the moved points.
    if (engine::SplineComputer* spline = splineComputer.Get()) spline->Rebuild();
    ScaleHealthByLevel();
    isAlive = true;
    if (engine::SplineFollower* follower = splineFollower.Get()) {
        // The unit is held at its start until DepartureRoutine turns following on.
        follower->SetFollow(false);
        // The listener captures a handle and not this, so a callback arriving after the unit is
        // gone finds null and does nothing.
        const engine::Handle<AircraftController> self(this);
        // The junction handler listens once for the unit's life, whatever spline it follows.
        nodeListener = follower->OnNode().Subscribe([self](std::span<const engine::NodeConnection> nodes) {
            if (AircraftController* unit = self.Get()) unit->OnNodePassed(nodes);
        });
    }
    // The intact and the wrecked model are exclusive; BulletDestroyAircraft swaps them at death.
    if (completeContainer) completeContainer->SetActive(true);
    if (destroyedContainer) destroyedContainer->SetActive(false);
    OnInitAircraft.Emit();
    RegisterSplineTriggers();
    // Only attack battles mark their units in the world.
    if (IsDefenceOrDuel(BattleManager::CurrentGameplayType()))
        if (ObjectIndicator* marker =
                Owner().GetComponentInChildren<ObjectIndicator>(engine::IncludeInactive::Yes))
            marker->Owner().Destroy();
}

void AircraftController::OnDestroy() {
    triggerListeners.clear();
    nodeListener.Reset();
}

void AircraftController::ShrinkForGameplayType() {
    const GameplayType type = BattleManager::CurrentGameplayType();
    // A unit with a start delay is shrunk in Attack too, so it stays invisible while it waits.
    // DepartureRoutine scales it up to full size.
    if (IsDefenceOrDuel(type) || startDelay != 0.0f) GetTransform().SetLocalScale(engine::Vector3::Zero());
}

void AircraftController::FlattenStartSpline() {
    const BattleEnvironmentController* environment = BattleEnvironmentManager::CurrentEnvironment();
    engine::SplineComputer* spline = splineComputer.Get();
    if (environment == nullptr || !environment->isFlatEnvironment || spline == nullptr) return;
    // Only a spline that has junction nodes is flattened; one without nodes keeps its heights.
    if (spline->PointCount() == 0 || spline->GetNodes(0.0, 1.0).empty()) return;
    std::vector<engine::SplinePoint> points = spline->GetPoints(engine::Space::World);
    // The last point sets the height for the whole path and is itself left alone. Heights of 10,
    // 30 and 20 all become 20.
    const float height = points.back().position.y;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const engine::Vector3 delta{0.0f, height - points[i].position.y, 0.0f};
        points[i].position = points[i].position + delta;
        // Both tangents move by the same amount as their point, which keeps their offsets from it.
        // At the point raised from 10 to 20, a tangent at 12 goes to 22.
        points[i].tangentIn = points[i].tangentIn + delta;
        points[i].tangentOut = points[i].tangentOut + delta;
    }
    spline->SetPoints(std::move(points), engine::Space::World);
}

void AircraftController::ScaleHealthByLevel() {
    DataManager* data = DataManager::Instance();
    const int level = data != nullptr ? data->GetTotalLevelNumber() : 0;
    float multiplier = 1.0f;
    // Levels up to 20 leave health unchanged. Each level above adds 0.8 percent, capped at 1.8:
    // level 70 gives 1.4 and level 120 or later gives 1.8.
    if (level > 20 && Brevanta::CardSystem::CardSystemRemoteSettings::config.cardSystemAvailable)
        multiplier = std::min(1.0f + static_cast<float>(level - 20) / 100.0f * 0.8f, 1.8f);
    // maxHealth is scaled in place, so a second call would multiply it again. The cast drops the
    // fraction: 33 at 1.4 is 46.2 and becomes 46.
    maxHealth = static_cast<int>(multiplier * static_cast<float>(maxHealth));
    currentHealth = static_cast<float>(maxHealth);
}

// Spline triggers and junctions

void AircraftController::RegisterSplineTriggers() {
    // The listeners of the spline left behind go: a switch never stacks a second set.
    triggerListeners.clear();
    engine::SplineComputer* spline = splineComputer.Get();
    if (spline == nullptr) return;
    const engine::Handle<AircraftController> self(this);
    for (int g = 0; g < spline->TriggerGroupCount(); ++g) {
        engine::SplineTriggerGroup& group = spline->GetTriggerGroup(g);
        if (group.TriggerCount() < 2) continue; // authoring contract: a look area has two edges
        // Trigger 0 marks the entry to the look area and trigger 1 the exit. A crossing may be
        // reported for another follower on the same spline, so the follower is compared with the
        // unit's own before anything is emitted.
        triggerListeners.push_back(group.GetTrigger(0).OnCross().Subscribe([self](engine::SplineFollower& f) {
            AircraftController* unit = self.Get();
            if (unit != nullptr && &f == unit->splineFollower.Get()) unit->OnLookPlayerAreaEntered.Emit();
        }));
        triggerListeners.push_back(group.GetTrigger(1).OnCross().Subscribe([self](engine::SplineFollower& f) {
            AircraftController* unit = self.Get();
            if (unit != nullptr && &f == unit->splineFollower.Get()) unit->OnLookPlayerAreaExit.Emit();
        }));
    }
}

void AircraftController::OnNodePassed(std::span<const engine::NodeConnection> nodes) {
    if (nodes.empty()) return;
    // Only the first of the passed nodes decides the switch, even when several are reported
    // together.
    const engine::Node* node = nodes.front().node.Get();
    if (node == nullptr) return;
    const auto connections = node->GetConnections();
    if (connections.size() < 2) return; // authoring contract: the second connection names the way on
    engine::SplineComputer* target = connections[1].spline.Get();
    engine::SplineFollower* follower = splineFollower.Get();
    // A unit already on the target spline stays where it is. Without this test, passing the
    // junction again would reset its position and listeners.
    if (target == nullptr || follower == nullptr || target == follower->Spline()) return;
    follower->SetSpline(target);
    // The handle must change before RegisterSplineTriggers, which reads it to find the triggers to
    // listen to.
    splineComputer = engine::Handle<engine::SplineComputer>(target);
    RegisterSplineTriggers();
    target->Rebuild();
    // The follower enters the new spline at the junction's point and not at its start. The percent
    // is asked for after the rebuild, so it belongs to the rebuilt path.
    follower->SetPercent(target->GetPointPercent(connections[1].pointIndex));
    follower->Rebuild();
}

// Movement

void AircraftController::StartAircraft() {
    isAircraftDestroyed = false;
    // Calling this again during the start delay drops the pending departure and begins the wait
    // anew.
    if (!startRoutine.IsEmpty()) StopRoutine(startRoutine);
    startRoutine = Component::StartRoutine(DepartureRoutine());
}

engine::Routine AircraftController::DepartureRoutine() {
    co_await engine::WaitSeconds(startDelay);
    if (IsDefenceOrDuel(BattleManager::CurrentGameplayType()))
        if (RadarController* radar = RadarController::Instance()) radar->AddEnemyToList(GetTransform());
    isAircraftStarted = true;
    if (engine::SplineFollower* follower = splineFollower.Get()) follower->SetFollow(true);
    // With two movement routines alive each frame would emit its sample twice, so an earlier one
    // is stopped first.
    if (!MovementRoutineC.IsEmpty()) StopRoutine(MovementRoutineC);
    MovementRoutineC = Component::StartRoutine(MovementRoutine());
    OnStartAircraft.Emit();
    engine::Tweens::Scale(GetTransform(), engine::Vector3::One(), GrowSeconds);
}

engine::Routine AircraftController::MovementRoutine() {
    // Runs for the unit's life, also after its death (the crash follows the last sample).
    for (;;) {
        co_await engine::EndOfFrame();
        MovementStep();
    }
}

void AircraftController::MovementStep() {
    engine::SplineComputer* spline = splineComputer.Get();
    engine::SplineFollower* follower = splineFollower.Get();
    // Missing parts skip this step only. The routine goes on and tries again at the end of the
    // next frame.
    if (spline == nullptr || follower == nullptr) return;
    const engine::SplineSample sample = spline->Evaluate(follower->Percent());
    // The size stored in each spline point is a speed factor along the path.
    follower->SetFollowSpeed(sample.size * defaultSpeed);
    if (isAlive)
        OnMovementUpdate.Emit(sample);
    else
        OnCrashedMovementUpdate.Emit(sample);
}

void AircraftController::SetSplineFollowSpeed(float newSpeed) {
    // Player attack aircraft ignore outside speed changes. For other units the new value becomes
    // the base speed, and the follower gets it unscaled until the next MovementStep multiplies it
    // by the path's size factor.
    if (isPlayerAttackAircraft) return;
    defaultSpeed = newSpeed;
    if (engine::SplineFollower* follower = splineFollower.Get()) follower->SetFollowSpeed(newSpeed);
}

float AircraftController::GetCurrentSpeed() const {
    const engine::SplineFollower* follower = splineFollower.Get();
    return follower != nullptr ? follower->FollowSpeed() : 0.0f;
}

// Damage

void AircraftController::DoDamage(float bulletDamage, IDamageDealer* damageDealer) {
    if (!isAlive) return;
    // The drain limit is the floor. At health 30 with a limit of 20, a hit of 50 leaves 20, so a
    // limit above zero means this method cannot kill the unit. The upper bound stops negative
    // damage from healing past maxHealth.
    const float health =
        std::clamp(currentHealth - bulletDamage, _healthDrainLimit, static_cast<float>(maxHealth));
    currentHealth = health;
    if (health <= 0.0f) {
        Kill(damageDealer);
    } else {
        OnAircraftBulletDamage.Emit(health, maxHealth);
    }
    // Runs after a kill as well: health is then 0 or less, so the wreck shows up to three marks.
    ShowDamageMarks();
}

void AircraftController::ShowDamageMarks() {
    // A maxHealth of 0 counts as no health left, which avoids the division and asks for all three
    // marks.
    const float fraction = maxHealth != 0 ? currentHealth / static_cast<float>(maxHealth) : 0.0f;
    std::size_t marks = 0;
    if (fraction < 0.3f)
        marks = 3;
    else if (fraction < 0.6f)
        marks = 2;
    else if (fraction < 0.9f)
        marks = 1;
    // A unit may have fewer indicators than the level of damage asks for. At 50 of 100 health two
    // marks are due, but with one indicator only that one is lit. Marks are switched on here and
    // not off again, even if health rises.
    marks = std::min(marks, damagedIndicators.size());
    for (std::size_t i = 0; i < marks; ++i)
        if (engine::SceneObject* mark = damagedIndicators[i].Get()) mark->SetActive(true);
}

void AircraftController::StrikeHit(float damage, IDamageDealer* damageDealer) {
    if (!isAlive) return;
    // Rockets, shock waves and bombs subtract directly, without DoDamage's clamp. The drain limit
    // does not hold here, and no damage marks are updated.
    currentHealth -= damage;
    if (currentHealth <= 0.0f)
        Kill(damageDealer);
    else
        OnAircraftBulletDamage.Emit(currentHealth, maxHealth);
}

void AircraftController::ForceKill() {
    Kill(nullptr);
}

// Kills outright whatever health or drain limit the unit has, and names no dealer for the kill.
// Health keeps its last value.
void AircraftController::LightiningStrike() {
    Kill(nullptr);
}

void AircraftController::BombRainStrike() {
    Kill(nullptr);
}

bool AircraftController::Kill(IDamageDealer* damageDealer) {
    // A unit dies once: a delayed strike on a wreck is not a second kill.
    if (!isAlive) return false;
    // The flag falls before the death sequence, so a handler that strikes the unit again during it
    // is turned away by the check above.
    isAlive = false;
    BulletDestroyAircraft(damageDealer);
    return true;
}

void AircraftController::UpdateMaxHealth(int newHealth) {
    // This also refills the unit. A limit set by MakeInvulnerable is an absolute amount and is not
    // recomputed, so the maximum should be set before the limit.
    maxHealth = newHealth;
    currentHealth = static_cast<float>(newHealth);
}

void AircraftController::MakeInvulnerable(float normalizedHealthDrainLimit) {
    // The argument is a share of maxHealth: 0.25 of 200 gives a floor of 50. Capping it at 1 keeps
    // the floor from passing maxHealth, which std::clamp in DoDamage requires of its bounds.
    _healthDrainLimit = std::min(normalizedHealthDrainLimit, 1.0f) * static_cast<float>(maxHealth);
}

// Contacts

void AircraftController::OnTriggerEnter(engine::Collider& other) {
    ContactBegan(other.Owner());
}

void AircraftController::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag(PLAYER_CLOSE_FLY_BY_AREA_TAG)) OnPlayerFlyByAreaExit.Emit();
}

void AircraftController::ContactBegan(engine::SceneObject& other) {
    // The first matching tag decides, so a contact is handled in one way at most. Objects with
    // other tags are ignored.
    if (other.CompareTag(BULLET_TAG)) {
        ProjectileHit(other);
    } else if (other.CompareTag(PLAYER_CLOSE_FLY_BY_AREA_TAG)) {
        OnPlayerFlyByAreaEntered.Emit();
    } else if (other.CompareTag(ROCKET_TAG)) {
        RocketHit(other);
    } else if (other.CompareTag(SHOCKWAVE_TAG)) {
        ShockwaveHit(other);
    } else if (other.CompareTag(RAINBOMB_TAG)) {
        RainBombHit(other);
    }
}

void AircraftController::RocketHit(engine::SceneObject& rocketObject) {
    SelfGuidedDefenceRocket* rocket = rocketObject.GetComponent<SelfGuidedDefenceRocket>();
    // A wreck neither takes the damage nor tells the rocket that it has arrived.
    if (!isAlive || rocket == nullptr) return;
    StrikeHit(rocket->GetDamage(), rocket);
    rocket->RocketReached();
}

void AircraftController::ShockwaveHit(engine::SceneObject& shockwaveObject) {
    // The search includes parents because the touching collider may sit on a child of the wave's
    // object.
    ShockWaveController* shockwave = shockwaveObject.GetComponentInParent<ShockWaveController>();
    if (!isAlive || shockwave == nullptr) return;
    StrikeHit(shockwave->damage, nullptr);
    // isAlive is read again because StrikeHit may just have killed the unit, and only survivors
    // get a mark.
    if (isAlive) shockwave->SpawnHitParticle(GetTransform());
}

void AircraftController::RainBombHit(engine::SceneObject& bombObject) {
    RainBombController* bomb = bombObject.GetComponent<RainBombController>();
    // There is no isAlive test here, unlike in the other contacts: StrikeHit ignores a dead unit
    // by itself, and the bomb still ends on a wreck.
    if (bomb == nullptr) return;
    StrikeHit(bomb->damage, nullptr);
    bomb->EmitDestroyParticle();
}

void AircraftController::ProjectileHit(engine::SceneObject& projectileObject) {
    Projectile* projectile = projectileObject.GetComponent<Projectile>();
    if (!isAlive || projectile == nullptr) return;
    const engine::Transform& at = projectile->GetTransform();
    if (hasOwnHitEffectWhenDamagedByProjectile && !hitEffectByProjectile.empty())
        if (Pooler* pooler = Pooler::instance())
            if (IPoolable* effect = pooler->GetPoolable(hitEffectByProjectile)) {
                if (auto* component = dynamic_cast<engine::Component*>(effect))
                    component->GetTransform().SetPositionAndRotation(at.Position(),
                                                                     engine::Quaternion::Identity());
                effect->ReleaseToPool(ProjectileHitEffectSeconds);
            }
    // Damage is read before OnHitTarget runs, so whatever that call does to the projectile cannot
    // change what DoDamage receives.
    const float damage = projectile->CurrentDamage;
    if (MissileSystemManager* missiles = MissileSystemManager::Instance()) missiles->OnBulletEnemyHit(damage);
    // The point is first moved back against the flight direction, as the projectile may already be
    // inside the unit, and then put on the nearest trigger collider.
    const engine::Vector3 point = StickPositionOnColliders(at.Position() - at.Forward() * HitPointBackOffset);
    projectile->OnHitTarget(*this, point);
    // Damage comes last, so OnHitTarget still sees the unit as it was before this hit.
    DoDamage(damage, projectile);
}

// Hit effects

engine::Subscription AircraftController::SubscribeAircraftDestroyed(std::function<void()> handler) {
    // The event passes the aircraft along; the wrapper drops it for handlers that take no
    // arguments. The caller receives the subscription that this creates.
    return OnAircraftDestroyed.Subscribe([handler = std::move(handler)](AircraftController&) { handler(); });
}

void AircraftController::AddHitVisualEffect(std::string_view hitEffectTemplate, engine::Vector3 position) {
    // The limit counts every effect added so far. Entries leave the list only when it is cleared
    // at death, so an effect that vanished earlier still takes a place.
    if (static_cast<int>(infectedHitEffects.size()) >= maxInfectedHitEffectsThatCanHold) return;
    Pooler* pooler = Pooler::instance();
    IPoolable* copy = pooler != nullptr ? pooler->GetPoolable(hitEffectTemplate) : nullptr;
    // Casting null yields null, so the one check below covers a missing pooler, an empty pool and
    // a copy that is not a component.
    auto* component = dynamic_cast<engine::Component*>(copy);
    if (component == nullptr) return;
    engine::Transform& transform = component->GetTransform();
    transform.SetPositionAndRotation(position, engine::Quaternion::Identity());
    engine::SceneObject* container = particleContainer.Get();
    transform.SetParent(container != nullptr ? &container->GetTransform() : &GetTransform(), true);
    infectedHitEffects.emplace_back(component);
}

void AircraftController::ExternallyBroadcastAboutHardCollision(float force, float radius, float torque) {
    if (isAlive) return; // a flying unit is never cut
    FreeFallingRigidbody* body =
        Owner().GetComponentInChildren<FreeFallingRigidbody>(engine::IncludeInactive::Yes);
    // The wreck is cut only if its body allows it and has not yet hit the terrain.
    if (body == nullptr || !body->CanBeCut() || body->TerrainCollisionHappened()) return;
    body->ExternallyBroadcastAboutHardCollision(true, force, body->GetTransform().Position(), radius, torque);
}

std::span<const engine::Handle<engine::Collider>> AircraftController::GetTriggerColliders() {
    // A flag is used instead of testing for an empty list, so a unit without trigger colliders is
    // not searched on every hit. Colliders added after the first call are not picked up.
    if (!collidersGathered) {
        collidersGathered = true;
        for (engine::Collider* collider :
             Owner().GetComponentsInChildren<engine::Collider>(engine::IncludeInactive::Yes))
            if (collider->IsTrigger()) _colliders.emplace_back(collider);
    }
    return _colliders;
}

engine::Vector3 AircraftController::StickPositionOnColliders(engine::Vector3 position) {
    bool found = false;
    engine::Vector3 nearest = position;
    float best = 0.0f;
    for (const engine::Handle<engine::Collider>& handle : GetTriggerColliders()) {
        const engine::Collider* collider = handle.Get();
        if (collider == nullptr) continue;
        const engine::Vector3 point = collider->ClosestPoint(position);
        // Squared distances are enough for picking the smallest: points 3 and 2 units away compare
        // as 9 and 4, and the second wins. With no live collider the position is returned
        // unchanged.
        const float distance = (point - position).SqrMagnitude();
        if (!found || distance < best) {
            found = true;
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

// Death

void AircraftController::BulletDestroyAircraft(IDamageDealer* damageDealer) {
    engine::SplineFollower* follower = splineFollower.Get();
    // The speed is saved before following stops, because OnAircraftBulletDestroy hands it to its
    // listeners at the end.
    const float speedAtDeath = follower != nullptr ? follower->FollowSpeed() : 0.0f;
    if (follower != nullptr) follower->SetFollow(false);

    if (!bulletDestroyExplosionParticle.empty()) {
        if (BattleLevelController* level = BattleLevelManager::CurrentLevelContainer())
            level->SpawnTimedParticle(bulletDestroyExplosionParticle, GetTransform().Position(),
                                      ExplosionSeconds);
    }
    if (SoundEffectsOn())
        if (engine::AudioSource* sound = bulletDestroySound.Get())
            if (const engine::AudioClip* clip = sound->Clip()) sound->PlayOneShot(*clip);
    if (HapticManager* haptics = HapticManager::Instance()) haptics->DoRigidHaptic();
    if (completeContainer) completeContainer->SetActive(false);
    if (destroyedContainer) destroyedContainer->SetActive(true);

    IWarrior* killer = KillAttribution::OwnerOf(damageDealer);
    // The level manager hears of the death before any event is emitted. At this point isAlive is
    // already false, but isAircraftDestroyed is not yet set by this death.
    if (BattleLevelManager* level = BattleLevelManager::Instance()) level->AircraftDestroyed(*this, killer);

    if (IsDefenceOrDuel(BattleManager::CurrentGameplayType()))
        if (RadarController* radar = RadarController::Instance()) radar->RemoveEnemyFromList(GetTransform());

    // Attached effects go back to the pool and under it, so they outlive the wreck.
    Pooler* pooler = Pooler::instance();
    for (const engine::Handle<engine::Component>& effect : infectedHitEffects) {
        engine::Component* component = effect.Get();
        // An effect that has been destroyed gives a null component, which the cast passes on as
        // null, so it is skipped.
        auto* poolable = dynamic_cast<IPoolable*>(component);
        if (poolable == nullptr) continue;
        poolable->ReleaseToPool(0.0f);
        if (pooler != nullptr) pooler->ReturnAsChild(component->Owner());
    }
    infectedHitEffects.clear();

    // Set ahead of the events so their listeners already see the unit as destroyed. The unit's own
    // events go first, then the one shared by all aircraft, and the kill is reported to its dealer
    // last.
    isAircraftDestroyed = true;
    OnAircraftBulletDestroy.Emit(speedAtDeath);
    OnAircraftDestroyed.Emit(*this);
    OnAnyAircraftKilled().Emit(*this, damageDealer);
    KillAttribution::ReportKill(damageDealer, *this);
}
