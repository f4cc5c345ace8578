/*
 * Moves boxes in and out of a camera's view and checks that the watcher on them reports each
 * change once. SetUp makes a camera tagged as the main one, which watchers use until they are
 * given another, and Watch records their two events in a shared list. The visible state is brought
 * up to date by a frame step or by calling Refresh directly.
 */
#include "engine/render/effects/ViewportWatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A camera at the origin looking along +Z, and a watched unit box.
class ViewportWatcherTest : public EngineTest {
protected:
    void SetUp() override {
        // The override replaces the base set-up, so it has to call it, and does so before it uses
        // the scene.
        EngineTest::SetUp();
        SceneObject& eye = TestScene().CreateObject("Camera");
        eye.SetTag(Camera::MainCameraTag);
        camera = &eye.AddComponent<Camera>();
        // The far plane at 100 decides which distances count as out of view: 20 is inside and 500
        // is not.
        camera->SetFarClipPlane(100.0f);
    }

    ViewportWatcher& Watch(SceneObject& object) {
        ViewportWatcher& watcher = object.AddComponent<ViewportWatcher>();
        subscriptions += watcher.BecameVisible().Subscribe([this] { notices.push_back("visible"); });
        subscriptions += watcher.BecameInvisible().Subscribe([this] { notices.push_back("invisible"); });
        return watcher;
    }

    Camera* camera = nullptr;
    std::vector<std::string> notices;
    SubscriptionSet subscriptions;
};

} // namespace

TEST_F(ViewportWatcherTest, RendererEnteringAndLeavingTheViewIsNoticedOnce) {
    SceneObject& plane = TestScene().CreateObject("Plane");
    plane.AddComponent<Renderer>();
    plane.GetTransform().SetPosition({0, 0, -10}); // behind the camera
    ViewportWatcher& watcher = Watch(plane);
    Step(1);
    EXPECT_FALSE(watcher.IsVisible());
    // Starting out of view is not a change, so no event is raised.
    EXPECT_TRUE(notices.empty());

    plane.GetTransform().SetPosition({0, 0, 20});
    // Three frames in view still give a single event.
    Step(3);
    EXPECT_TRUE(watcher.IsVisible());
    EXPECT_EQ(notices, std::vector<std::string>{"visible"});

    plane.GetTransform().SetPosition({0, 0, 500}); // past the far plane
    Step(1);
    EXPECT_FALSE(watcher.IsVisible());
    EXPECT_EQ(notices, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(ViewportWatcherTest, LocalBoundsWorkWithoutARendererAndFollowTheGivenCamera) {
    SceneObject& marker = TestScene().CreateObject("Marker");
    marker.GetTransform().SetPosition({0, 0, 20});
    ViewportWatcher& watcher = Watch(marker);
    // There is neither a renderer nor local bounds, so there is no box to test against the view.
    EXPECT_FALSE(watcher.Refresh()); // nothing to watch yet

    watcher.SetLocalBounds({Vector3::Zero(), Vector3::One()});
    EXPECT_TRUE(watcher.Refresh());
    EXPECT_EQ(watcher.WatchingCamera(), camera);

    // A second camera looking the other way sees nothing of it.
    SceneObject& back = TestScene().CreateObject("BackCamera");
    back.GetTransform().SetEulerAngles({0, 180, 0});
    Camera& backCamera = back.AddComponent<Camera>();
    watcher.SetCamera(&backCamera);
    // The marker at z = 20 lies behind this camera, which looks along -Z. The change of camera
    // alone brings the invisible event, as the marker has not moved.
    Step(1);
    EXPECT_FALSE(watcher.IsVisible());
    EXPECT_EQ(notices, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(ViewportWatcherTest, DisablingWhileVisibleNoticesInvisible) {
    SceneObject& plane = TestScene().CreateObject("Plane");
    plane.AddComponent<Renderer>();
    plane.GetTransform().SetPosition({0, 0, 20});
    ViewportWatcher& watcher = Watch(plane);
    Step(1);
    ASSERT_TRUE(watcher.IsVisible());
    plane.SetActive(false);
    // The event comes from the deactivation itself, since no frame is stepped in between.
    EXPECT_FALSE(watcher.IsVisible());
    EXPECT_EQ(notices, (std::vector<std::string>{"visible", "invisible"}));
}
