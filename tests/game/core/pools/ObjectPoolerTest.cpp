/*
 * Exercises ObjectPooler, which keeps one first-in, first-out queue of inactive copies per
 * PoolType. The fixture registers two templates and describes a growing jet queue and a fixed tank
 * queue, and Init then builds the copies under their containers. GetPooledObject takes a copy out
 * still inactive, OnObjectCreated shows it, and OnObjectDestroyed hides it and puts it back in its
 * queue. Tests that destroy copies call Step before they look at the result.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/core/pools/AbstractPoolableObject.h"
#include "game/core/pools/ObjectPooler.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

class LegacyPools : public GameTest {
protected:
    LegacyPools() {
        // The callback runs on the root of a new copy and stamps it with its kind, which
        // GetPoolType reports later.
        sceneManager.RegisterTemplate("JetBullet", [](SceneObject& root) {
            root.AddComponent<AbstractPoolableObject>().poolType = PoolType::JetBullet;
        });
        sceneManager.RegisterTemplate("TankBullet", [](SceneObject& root) {
            root.AddComponent<AbstractPoolableObject>().poolType = PoolType::TankBullet;
        });
        pooler = &TestScene().Spawn<ObjectPooler>("ObjectPooler");
        jetContainer = &TestScene().CreateObject("Jets");
        tankContainer = &TestScene().CreateObject("Tanks");
        // These entries only describe the queues; no copy exists until Init. Jets start with 3 and
        // may grow, tanks stay at 2.
        pooler->objectPoolItems.push_back(Item(PoolType::JetBullet, "JetBullet", 3, true, *jetContainer));
        pooler->objectPoolItems.push_back(Item(PoolType::TankBullet, "TankBullet", 2, false, *tankContainer));
    }

    static ObjectPoolItem Item(PoolType type, const char* name, int amount, bool expand,
                               SceneObject& container) {
        ObjectPoolItem item;
        item.type = type;
        item.objectToPool = name;
        item.amountToPool = amount;
        item.shouldExpand = expand;
        // A handle doesn't own the container; the scene does.
        item.container = Handle<SceneObject>(&container);
        return item;
    }

    // Skips children already marked as destroyed, because an object can still hang under its
    // parent between Destroy and the end of the frame.
    static int LiveChildren(const SceneObject& container) {
        int n = 0;
        for (Transform* child : container.GetTransform().Children())
            if (!child->Owner().IsDestroyed()) ++n;
        return n;
    }

    ObjectPooler* pooler = nullptr;
    SceneObject* jetContainer = nullptr;
    SceneObject* tankContainer = nullptr;
};

} // namespace

TEST_F(LegacyPools, InitFillsEveryQueueWithInactiveCopiesUnderTheContainer) {
    EXPECT_EQ(ObjectPooler::Instance(), pooler);
    pooler->Init();
    EXPECT_EQ(LiveChildren(*jetContainer), 3);
    EXPECT_EQ(LiveChildren(*tankContainer), 2);
    for (Transform* child : jetContainer->GetTransform().Children())
        EXPECT_FALSE(child->Owner().ActiveSelf());

    AbstractPoolableObject* bullet = pooler->GetPooledObject(PoolType::TankBullet);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->GetPoolType(), PoolType::TankBullet);
    // Taking a copy doesn't show it. That is left to the caller, through OnObjectCreated.
    EXPECT_FALSE(bullet->Owner().ActiveSelf());
    bullet->OnObjectCreated();
    EXPECT_TRUE(bullet->Owner().ActiveSelf());
    bullet->OnObjectDestroyed();
    EXPECT_FALSE(bullet->Owner().ActiveSelf());
    // Back to the full count: 2 queued, 1 after the get, 2 after the return.
    EXPECT_EQ(pooler->FindItem(PoolType::TankBullet)->QueuedCount(), 2u);
}

TEST_F(LegacyPools, AnExpandingQueueGrowsByOneAndKeepsTheNewCopy) {
    pooler->Init();
    std::set<AbstractPoolableObject*> out;
    // Three gets empty the queue, and the fourth makes it build one more copy.
    for (int i = 0; i < 4; ++i)
        out.insert(pooler->GetPooledObject(PoolType::JetBullet));
    EXPECT_EQ(out.size(), 4u);
    // A null would count as one of the four set entries, so it is ruled out separately.
    EXPECT_EQ(out.count(nullptr), 0u);
    for (AbstractPoolableObject* bullet : out)
        bullet->OnObjectDestroyed();
    EXPECT_EQ(pooler->FindItem(PoolType::JetBullet)->QueuedCount(), 4u);
    // All four come back from the queue, the added one included, so the container still holds 4
    // afterwards.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(out.count(pooler->GetPooledObject(PoolType::JetBullet)), 1u);
    EXPECT_EQ(LiveChildren(*jetContainer), 4);
}

TEST_F(LegacyPools, QueuesAreFirstInFirstOutAndAFixedOneRunsDry) {
    pooler->Init();
    AbstractPoolableObject* a = pooler->GetPooledObject(PoolType::TankBullet);
    AbstractPoolableObject* b = pooler->GetPooledObject(PoolType::TankBullet);
    // Both copies are out and this queue may not grow, so the result is null plus a warning.
    EXPECT_EQ(pooler->GetPooledObject(PoolType::TankBullet), nullptr);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "No idle pooled bullet"));
    EXPECT_EQ(LiveChildren(*tankContainer), 2);

    // Returned in the opposite order to the gets, so the queue order can be told from the order of
    // creation.
    b->OnObjectDestroyed();
    a->OnObjectDestroyed();
    b->OnObjectDestroyed(); // twice: kept once
    // A second entry for b would make this 3 and let two callers receive the same copy.
    EXPECT_EQ(pooler->FindItem(PoolType::TankBullet)->QueuedCount(), 2u);
    EXPECT_EQ(pooler->GetPooledObject(PoolType::TankBullet), b);
    EXPECT_EQ(pooler->GetPooledObject(PoolType::TankBullet), a);
}

TEST_F(LegacyPools, DestroyedQueuedCopiesAreSkipped) {
    pooler->Init();
    AbstractPoolableObject* a = pooler->GetPooledObject(PoolType::TankBullet);
    AbstractPoolableObject* b = pooler->GetPooledObject(PoolType::TankBullet);
    a->OnObjectDestroyed();
    b->OnObjectDestroyed();
    // Destroyed while it stands at the front of the queue, so the next get has to pass over it to
    // reach b.
    a->Owner().Destroy();
    Step(1);
    EXPECT_EQ(pooler->GetPooledObject(PoolType::TankBullet), b);
    EXPECT_EQ(pooler->GetPooledObject(PoolType::TankBullet), nullptr);
}

TEST_F(LegacyPools, EachInitBuildsNewQueuesAndResetRebuildsFromAnEmptyContainer) {
    pooler->Init();
    AbstractPoolableObject* old = pooler->GetPooledObject(PoolType::TankBullet);
    pooler->Init();
    // The second Init adds 2 copies and leaves the 2 earlier ones under the container, though no
    // longer in a queue.
    EXPECT_EQ(LiveChildren(*tankContainer), 4);
    EXPECT_NE(pooler->GetPooledObject(PoolType::TankBullet), old);

    // Clears the container and fills it anew: the 4 copies go and 2 are built. Step lets the
    // destruction finish before the count.
    pooler->ResetObjectsPool(PoolType::TankBullet);
    Step(1);
    EXPECT_EQ(LiveChildren(*tankContainer), 2);
    EXPECT_EQ(pooler->FindItem(PoolType::TankBullet)->QueuedCount(), 2u);
    EXPECT_NE(pooler->GetPooledObject(PoolType::TankBullet), nullptr);
}

TEST_F(LegacyPools, TwoItemsOfOneKindAreRefusedBeforeAnythingIsBuilt) {
    // Repeats the jet kind but points to the tank container, so a copy built before the refusal
    // would show in one of the two counts.
    pooler->objectPoolItems.push_back(Item(PoolType::JetBullet, "JetBullet", 5, false, *tankContainer));
    EXPECT_THROW(pooler->Init(), std::logic_error);
    EXPECT_EQ(LiveChildren(*jetContainer), 0);
    EXPECT_EQ(LiveChildren(*tankContainer), 0);
    // After the refused Init a get throws instead of returning null, so it can't be mistaken for
    // an empty queue.
    EXPECT_THROW(pooler->GetPooledObject(PoolType::JetBullet), std::logic_error);
}

TEST_F(LegacyPools, TheLastPoolerCreatedIsTheInstance) {
    auto& second = TestScene().Spawn<ObjectPooler>("Second");
    EXPECT_EQ(ObjectPooler::Instance(), &second);
    second.Owner().Destroy();
    // The first pooler still exists but doesn't become the instance again. The change takes effect
    // at once, without a Step.
    EXPECT_EQ(ObjectPooler::Instance(), nullptr);
}
