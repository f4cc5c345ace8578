#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/core/pools/PoolType.h"

namespace engine {
class AudioSource;
class Transform;
} // namespace engine

// What the enemy weapons share: the contact tags they test, their random draws and the
// turn of a munition toward its aim point at launch.
namespace EnemyFire {

constexpr const char* BulletTag = "bullet"; // player projectiles
constexpr const char* RocketTag = "rocket"; // player self-guided rockets
constexpr const char* LaserTag = "laser";
constexpr const char* PlayerTag = "player";
constexpr const char* PlayerBulletCloseAreaTag = "playerBulletCloseArea";
constexpr const char* TerrainTag = "terrain";
constexpr const char* HardColliderTag = "hardCollider";
constexpr const char* OceanTag = "ocean";
constexpr const char* BaseItemTag = "baseItem";

constexpr float ShortDistance = 0.00001f; // a direction shorter than this is the zero vector
constexpr float HitSoundSeconds = 1.0f;   // a hit sound's object is switched off after

// A float range (min, max) drawn uniformly, both ends included.
inline float Draw(engine::Vector2 range) {
    return engine::Random::Range(range.x, range.y);
}

// The unit direction from `from` to `to`, or the zero vector when they nearly meet.
engine::Vector3 DirectionTo(engine::Vector3 from, engine::Vector3 to);

// Faces the transform toward `target`, then jitters its forward direction along its own right
// and up directions by up to ±noise each.
void FaceWithNoise(engine::Transform& transform, engine::Vector3 target, float noise);

// The turret the enemy aims at, when the battle has one.
engine::Transform* TurretTransform();

// Plays a munition's hit sound when sound effects are on: its object moves under the level's
// audio container (so it outlives the munition), takes a pitch drawn from `pitchRandom` and is
// switched on, and is switched off again a second later.
void PlayHitSound(engine::AudioSource* sound, engine::Vector2 pitchRandom);

// Shows a pooled impact effect at the position for `seconds`; nothing for an empty template
// name. The pool keeps its copies under itself and takes them all back when the battle ends.
void SpawnImpact(const std::string& effectTemplate, engine::Vector3 position, float seconds);

// The legacy pool a bullet template's copies come from, looked up once among the pool's kinds.
struct BulletPool {
    enum class State { Unresolved, Found, Missing };
    State state = State::Unresolved;
    PoolType type = PoolType::JetBullet;
};

// Takes a bullet of the template's pool, puts it at `position` with no rotation, shows it and
// starts it at the aim point; false when there is none to give. A template that no pool kind
// holds is logged once per weapon.
bool FireBullet(const std::string& bulletTemplate, BulletPool& pool, engine::Vector3 position,
                engine::Vector3 aim, float damage, float forwardNoise);

} // namespace EnemyFire
