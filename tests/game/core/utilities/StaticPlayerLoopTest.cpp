/*
 * Checks the order of the player loop events around component updates, and which settings asset
 * counts as the current one. In the loop test the listeners and a recording component append their
 * names to one shared list, which is compared after a single frame.
 */
#include "game/core/utilities/StaticPlayerLoop.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/core/utilities/ProjectSettingsAsset.h"
#include "tests/support/EngineTest.h"

using Quadrelin::Core::Runtime::StaticPlayerLoop;

namespace {

// Shared at file level because Recorder and the captureless listeners both write to it; the
// fixture empties it before each test.
std::vector<std::string> order;

class Recorder final : public engine::Component {
protected:
    void Update() override { order.emplace_back("Update"); }
    void FixedUpdate() override { order.emplace_back("FixedUpdate"); }
};

class StaticPlayerLoopTest : public EngineTest {
protected:
    StaticPlayerLoopTest() { order.clear(); }
    // The loop hooks are static and would outlast the test. Remove has then already run once in
    // the test body, so it must accept a second call.
    ~StaticPlayerLoopTest() override { StaticPlayerLoop::Remove(); }
};

struct Tiers final : Quadrelin::ProjectSettings::Runtime::ProjectSettingsAsset<Tiers> {
    int loads = 0;

protected:
    void OnLoad() override { ++loads; }
};

} // namespace

TEST_F(StaticPlayerLoopTest, ItsEventsComeFirstAndLastInTheUpdateAndTheFixedStep) {
    TestScene().Spawn<Recorder>("Recorder");
    engine::SubscriptionSet listeners;
    listeners += StaticPlayerLoop::BeforeUpdate.Subscribe([] { order.emplace_back("BeforeUpdate"); });
    listeners += StaticPlayerLoop::AfterUpdate.Subscribe([] { order.emplace_back("AfterUpdate"); });
    listeners +=
        StaticPlayerLoop::BeforeFixedUpdate.Subscribe([] { order.emplace_back("BeforeFixedUpdate"); });
    listeners += StaticPlayerLoop::AfterFixedUpdate.Subscribe([] { order.emplace_back("AfterFixedUpdate"); });
    Step(1); // the recorder starts
    StaticPlayerLoop::Init();
    // Drops what the component recorded in its first frame.
    order.clear();
    Step(1, engine::FrameLoop::DefaultFixedDeltaTime); // one fixed step, then the update
    EXPECT_EQ(order, (std::vector<std::string>{"BeforeFixedUpdate", "FixedUpdate", "AfterFixedUpdate",
                                               "BeforeUpdate", "Update", "AfterUpdate"}));

    // Removed, the events are no longer raised.
    StaticPlayerLoop::Remove();
    order.clear();
    // The listeners are still subscribed, so their silence comes from Remove.
    Step(1, engine::FrameLoop::DefaultFixedDeltaTime);
    EXPECT_EQ(order, (std::vector<std::string>{"FixedUpdate", "Update"}));
}

TEST(ProjectSettingsAsset, TheLoadedAssetIsTheInstanceUntilItIsDestroyed) {
    EXPECT_EQ(Tiers::Get(), nullptr);
    {
        Tiers first;
        first.Enable("Tiers");
        EXPECT_EQ(Tiers::Get(), &first);
        EXPECT_EQ(first.loads, 1);
        // Enabling a second asset replaces the first while that one is still alive. At the closing
        // brace second is destroyed before first, and Get must not return either of them
        // afterwards.
        Tiers second;
        second.Enable("Tiers");
        EXPECT_EQ(Tiers::Get(), &second);
    }
    EXPECT_EQ(Tiers::Get(), nullptr);
}
