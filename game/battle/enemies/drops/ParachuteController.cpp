/*
 * Lets a card pack fall at a steady speed until a bullet collects it or it touches ground or
 * water. Awake hides the visual, Start opens it and starts the endless Drop routine, and trigger
 * contacts decide the rest. isAlive goes from true to false once, in Collect, so the reward is
 * counted a single time.
 */
#include "game/battle/enemies/drops/ParachuteController.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleProgression.h"
#include "game/weapons/projectiles/Projectile.h"

void ParachuteController::Awake() {
    ReserveRoutines(1);
    if (engine::Transform* visual = visualContainer.Get()) visual->SetLocalScale(engine::Vector3::Zero());
}

void ParachuteController::Start() {
    isAlive = true;
    startTime = engine::Time::TimeSinceStart();
    if (engine::Transform* visual = visualContainer.Get())
        engine::Tweens::Scale(*visual, engine::Vector3::One(), OpenSeconds);
    dropRoutine = StartRoutine(Drop());
}

engine::Routine ParachuteController::Drop() {
    for (;;) {
        co_await engine::EndOfFrame();
        engine::Transform& transform = GetTransform();
        // Scaled by the frame time: at 5 units per second, a frame of 0.02 s moves it 0.1 units.
        transform.SetPosition(transform.Position() +
                              engine::Vector3::Down() * (dropSpeed * engine::Time::DeltaTime()));
    }
}

void ParachuteController::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& object = other.Owner();
    if (object.CompareTag(BULLET_TAG)) {
        BulletHit(object);
    } else if (object.CompareTag(HARD_COLLIDER_TAG) || object.CompareTag(OCEAN_TAG)) {
        Owner().Destroy(); // lost, nothing collected
    }
}

void ParachuteController::BulletHit(engine::SceneObject& bullet) {
    if (!isAlive) return;
    // Early hits count too. With 10 health, a hit of 12 after 1 s leaves -2 and collects nothing;
    // the next bullet after 3 s collects it whatever its damage.
    if (const Projectile* projectile = bullet.GetComponent<Projectile>()) health -= projectile->CurrentDamage;
    if (engine::Time::TimeSinceStart() - startTime < CollectableAfter || health > 0.0f) return;
    Collect();
}

void ParachuteController::Collect() {
    isAlive = false;
    GameServices::Get<IBattleProgression>().ChestRewardCollected();
    engine::Transform* chest = chestContainer.Get();
    // The drop goes on falling while the chest grows, so ground or water may destroy it first; the
    // handle then yields null and the callback does nothing.
    const engine::Handle<engine::SceneObject> drop(&Owner());
    const auto remove = [drop] {
        if (engine::SceneObject* object = drop.Get()) object->Destroy();
    };
    if (chest == nullptr) {
        remove();
        return;
    }
    engine::Tweens::Scale(*chest, CollectedChestScale, ChestGrowSeconds).OnComplete(remove);
}
