#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

TEST(ObjectPool, ReusesReleasedItemsAndDestroysBeyondMaxIdle) {
    int created = 0;
    std::vector<std::string> calls;
    ObjectPool<int> pool({.create = [&] { return ++created; },
                          .onGet = [&](int& v) { calls.push_back("get" + std::to_string(v)); },
                          .onRelease = [&](int& v) { calls.push_back("release" + std::to_string(v)); },
                          .onDestroy = [&](int& v) { calls.push_back("destroy" + std::to_string(v)); }},
                         4, 1);
    int a = pool.Get();
    int b = pool.Get();
    EXPECT_EQ(pool.CountActive(), 2u);
    pool.Release(a);
    pool.Release(b); // max idle is 1: destroyed
    EXPECT_EQ(pool.CountInactive(), 1u);
    EXPECT_EQ(pool.CountAll(), 1u);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(created, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"get1", "get2", "release1", "release2", "destroy2", "get1"}));
}

TEST(ObjectPool, ClearDestroysIdleItems) {
    int destroyed = 0;
    {
        ObjectPool<std::shared_ptr<int>> pool(
            {.create = [] { return std::make_shared<int>(1); }, .onDestroy = [&](auto&) { ++destroyed; }});
        auto a = pool.Get();
        auto b = pool.Get();
        pool.Release(a);
        pool.Clear();
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(pool.CountAll(), 1u);
        pool.Release(b);
    }
    EXPECT_EQ(destroyed, 2); // the pool's destructor clears too
    EXPECT_THROW(ObjectPool<int>({}), std::logic_error);
}
