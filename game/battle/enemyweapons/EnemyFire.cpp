/*
 * Holds the steps the enemy weapons share, from launching a pooled bullet to the sound and effect
 * of its hit. FireBullet takes a bullet from the pool, places it and starts it; the bullet later
 * turns itself with FaceWithNoise and shows its hit through SpawnImpact and PlayHitSound. A weapon
 * passes in its own BulletPool, which keeps the result of the template look-up between shots.
 */
#include "game/battle/enemyweapons/EnemyFire.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/enemyweapons/AircraftBulletController.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/pools/BasicPoolableWrapper.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/core/pools/Pooler.h"
#include "game/core/utilities/Utilities.h"

namespace EnemyFire {

engine::Vector3 DirectionTo(engine::Vector3 from, engine::Vector3 to) {
    const engine::Vector3 offset = to - from;
    const float length = offset.Magnitude();
    // An offset of (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). The zero vector means there is
    // no direction, and callers must test for it.
    return length <= ShortDistance ? engine::Vector3::Zero() : offset * (1.0f / length);
}

void FaceWithNoise(engine::Transform& transform, engine::Vector3 target, float noise) {
    const engine::Vector3 direction = DirectionTo(transform.Position(), target);
    // A transform already at its target keeps its present forward, and only the jitter turns it.
    if (direction != engine::Vector3::Zero()) transform.SetForward(direction);
    // The right and up directions are read after the turn, so the jitter is sideways to the new
    // aim. A noise of 0.03 tilts it by at most about 1.7 degrees along each.
    const engine::Vector3 jittered = transform.Forward() +
                                     transform.Right() * engine::Random::Range(-noise, noise) +
                                     transform.Up() * engine::Random::Range(-noise, noise);
    if (jittered.Magnitude() > ShortDistance) transform.SetForward(jittered.Normalized());
}

engine::Transform* TurretTransform() {
    BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    return turret != nullptr ? &turret->GetTransform() : nullptr;
}

void PlayHitSound(engine::AudioSource* sound, engine::Vector2 pitchRandom) {
    const AudioManager* audio = AudioManager::Instance();
    if (sound == nullptr || audio == nullptr || !audio->isAudioEnabled) return;
    engine::SceneObject& object = sound->Owner();
    if (const BattleLevelController* level = BattleLevelManager::CurrentLevelContainer())
        if (engine::SceneObject* container = level->audioContainer.Get())
            object.GetTransform().SetParent(&container->GetTransform(), true);
    sound->SetPitch(Draw(pitchRandom));
    object.SetActive(true);
    // The sound's object may be destroyed within the second, so the delayed call looks it up
    // again.
    const engine::Handle<engine::SceneObject> handle(&object);
    // "LateSoundDisable": bound to the sound itself, which stays active until then.
    Utilities::Invoke(
        *sound,
        [handle] {
            if (engine::SceneObject* played = handle.Get()) played->SetActive(false);
        },
        HitSoundSeconds);
}

void SpawnImpact(const std::string& effectTemplate, engine::Vector3 position, float seconds) {
    if (effectTemplate.empty()) return;
    Pooler* pooler = Pooler::instance();
    if (pooler == nullptr) return;
    auto* effect = pooler->GetInstance<BasicPoolableWrapper>(effectTemplate);
    if (effect == nullptr) return;
    effect->GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity());
    effect->ReleaseToPool(seconds);
}

bool FireBullet(const std::string& bulletTemplate, BulletPool& pool, engine::Vector3 position,
                engine::Vector3 aim, float damage, float forwardNoise) {
    ObjectPooler* pooler = ObjectPooler::Instance();
    if (pooler == nullptr || pool.state == BulletPool::State::Missing) return false;
    // The search runs on a weapon's first shot only, since both outcomes are stored in its pool.
    // The loop has no break: if several items hold the template, the last one counts.
    if (pool.state == BulletPool::State::Unresolved) {
        for (const ObjectPoolItem& item : pooler->objectPoolItems)
            if (item.objectToPool == bulletTemplate) {
                pool.type = item.type;
                pool.state = BulletPool::State::Found;
            }
        if (pool.state != BulletPool::State::Found || pooler->FindItem(pool.type) == nullptr) {
            pool.state = BulletPool::State::Missing;
            engine::Log::Error(
                engine::Str("Enemy weapon: no pooled bullet kind holds the template '", bulletTemplate, "'"));
            return false;
        }
    }
    // The cast gives null both for an empty result and for a pooled object that is no aircraft
    // bullet.
    auto* bullet = dynamic_cast<AircraftBulletController*>(pooler->GetPooledObject(pool.type));
    if (bullet == nullptr) return false;
    // The position is set before StartBullet, which records it as the start of the flight and
    // clears the trail there.
    bullet->GetTransform().SetPositionAndRotation(position, engine::Quaternion::Identity());
    bullet->OnObjectCreated();
    bullet->StartBullet(aim, damage, forwardNoise);
    return true;
}

} // namespace EnemyFire
