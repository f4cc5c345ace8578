/*
 * Spends the set-up costs of the enemy's first volley before it is fired. Start creates the battle
 * events and starts Warm, which waits a frame, shows the queued bullets at the turret, prewarms
 * the rocket pool and draws impacts for a timed release. The bullets stay in shown across the
 * fixed steps, then each one that still exists gets OnObjectDestroyed and done is set.
 */
#include "game/battle/enemyweapons/EnemyFireWarmup.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/enemyweapons/EnemyFire.h"
#include "game/battle/enemyweapons/EnemyRocketPool.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/core/pools/AbstractPoolableObject.h"
#include "game/core/pools/BasicPoolableWrapper.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/core/pools/Pooler.h"

void EnemyFireWarmup::Start() {
    // The enemy fire's events are made on first use: made now, not at the first hit.
    (void)BattleEvents::EnemyRocketLaunched();
    (void)BattleEvents::EnemyRocketShotDown();
    (void)BattleEvents::TurretHit();
    StartRoutine(Warm());
}

engine::Routine EnemyFireWarmup::Warm() {
    // The battle manager starts last and fills the legacy pool then.
    co_await engine::NextFrame();
    ObjectPooler* pooler = ObjectPooler::Instance();
    const engine::Transform* turret = EnemyFire::TurretTransform();
    if (pooler != nullptr && turret != nullptr) {
        const engine::Vector3 at = turret->Position();
        std::size_t total = 0;
        for (const ObjectPoolItem& item : pooler->objectPoolItems)
            total += item.QueuedCount();
        shown.reserve(total);
        // The queued count is read once per pool, so the loop asks for as many bullets as were
        // waiting at its start, whatever the takes do to the queue.
        for (const ObjectPoolItem& item : pooler->objectPoolItems)
            for (std::size_t i = item.QueuedCount(); i > 0; --i)
                if (AbstractPoolableObject* bullet = pooler->GetPooledObject(item.type)) {
                    bullet->GetTransform().SetPosition(at);
                    bullet->OnObjectCreated();
                    shown.emplace_back(bullet);
                }
    }
    if (EnemyRocketPool* pool = EnemyRocketPool::Instance()) {
        BattleLevelController* level = BattleLevelManager::CurrentLevelContainer();
        for (const RocketStock& stock : rockets)
            pool->Prewarm(stock.rocketTemplate, stock.count, level != nullptr ? &level->Owner() : nullptr);
    }
    if (Pooler* impacts = Pooler::instance())
        for (const std::string& name : impactTemplates) {
            // Impacts are held until enough are out, since one released at once could be handed
            // out again. With a capacity of 10 the loop stops at the tenth; with 0 it still takes
            // one.
            std::vector<BasicPoolableWrapper*> taken;
            while (BasicPoolableWrapper* impact = impacts->GetInstance<BasicPoolableWrapper>(name)) {
                taken.push_back(impact);
                if (static_cast<int>(taken.size()) >= impact->InitalCapacity()) break;
            }
            // Timed, as the bullets release them, so the pool's list of timed releases is sized too.
            for (BasicPoolableWrapper* impact : taken)
                impacts->ReleasePoolableTimed(*impact, TimedImpactSeconds);
        }
    for (int i = 0; i < PhysicsSteps; ++i)
        co_await engine::NextFixedStep();
    for (const engine::Handle<AbstractPoolableObject>& handle : shown)
        if (AbstractPoolableObject* bullet = handle.Get()) bullet->OnObjectDestroyed();
    shown.clear();
    // Set even when a pool or the turret was absent and its part was skipped.
    done = true;
}
