/*
 * Checks how a CameraBrain picks one virtual camera rig and drives the real camera from it. A rig
 * holds a position, priority and lens, and may instead get its position from a dolly path or a
 * followed target. On each stepped frame the brain chooses among the enabled rigs and copies the
 * winner's pose and lens to the camera. Tests therefore change a rig, step, and then read the
 * camera.
 */
#include "engine/render/VirtualCamera.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/DollyPath.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/render/RenderTest.h"

using namespace engine;

namespace {

class VirtualCameraTest : public RenderTest {
protected:
    // The brain sits on the same object as the camera it drives. Both pointers are filled here,
    // after the base SetUp, and are null before that.
    void SetUp() override {
        RenderTest::SetUp();
        camera = &MakeCamera("Main Camera");
        camera->Owner().SetTag("MainCamera");
        brain = &camera->Owner().AddComponent<CameraBrain>();
    }

    // The rig is enabled as soon as it is added, so the order of MakeRig calls is also the order
    // that decides ties.
    VirtualCamera& MakeRig(std::string name, Vector3 position, int priority, float fieldOfView) {
        SceneObject& object = TestScene().CreateObject(std::move(name));
        object.GetTransform().SetPosition(position);
        VirtualCamera& rig = object.AddComponent<VirtualCamera>();
        rig.SetPriority(priority);
        rig.SetFieldOfView(fieldOfView);
        return rig;
    }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

} // namespace

TEST_F(VirtualCameraTest, BrainShowsTheHighestPriorityEnabledRigEachLateUpdate) {
    VirtualCamera& wide = MakeRig("Wide", {0, 5, -20}, 10, 100.0f);
    VirtualCamera& zoomed = MakeRig("Zoomed", {0, 2, -5}, 20, 60.0f);
    zoomed.SetFarClipPlane(1200.0f);
    zoomed.GetTransform().SetRotation(Quaternion::Euler(15.0f, 0.0f, 0.0f));

    Step(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &zoomed);
    ExpectNear(camera->GetTransform().Position(), {0, 2, -5});
    EXPECT_NEAR(Quaternion::Angle(camera->GetTransform().Rotation(), Quaternion::Euler(15.0f, 0.0f, 0.0f)),
                0.0f, 1e-2f);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 1200.0f);

    // Dropping from 20 to 5 puts the zoomed rig below the wide one's 10, and the choice is made
    // afresh on the next frame.
    zoomed.SetPriority(5);
    Step(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &wide);
    ExpectNear(camera->GetTransform().Position(), {0, 5, -20});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 100.0f);

    // Disabled rigs are skipped whatever their priority.
    zoomed.SetPriority(50);
    // Priority 50 would win easily, so the wide rig staying live can only be due to the disabling.
    zoomed.SetEnabled(false);
    Step(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &wide);

    // A lens change of the live rig shows on the next frame.
    wide.SetFieldOfView(70.0f);
    Step(1);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 70.0f);
}

TEST_F(VirtualCameraTest, TiesGoToTheMostRecentlyEnabledRig) {
    VirtualCamera& first = MakeRig("First", {1, 0, 0}, 10, 40.0f);
    VirtualCamera& second = MakeRig("Second", {2, 0, 0}, 10, 50.0f);
    Step(1);
    // Both rigs have priority 10, and the second was enabled later.
    EXPECT_EQ(brain->ActiveVirtualCamera(), &second);

    // Switching the object off and on enables its rig again, which makes it the most recent
    // without a change of priority.
    first.Owner().SetActive(false);
    first.Owner().SetActive(true);
    Step(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &first);
    ExpectNear(camera->GetTransform().Position(), {1, 0, 0});

    // A destroyed rig drops out of the choice, and the remaining one takes over on the next frame.
    first.Owner().Destroy();
    Step(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), &second);
    ExpectNear(camera->GetTransform().Position(), {2, 0, 0});
}

TEST_F(VirtualCameraTest, BrainLeavesTheCameraAloneWithoutRigsOrWhenDisabled) {
    camera->GetTransform().SetPosition({7, 7, 7});
    Step(1);
    // ApplyNow reports whether a rig was applied, so it returns false while there are none.
    EXPECT_FALSE(brain->ApplyNow());
    ExpectNear(camera->GetTransform().Position(), {7, 7, 7});

    VirtualCamera& rig = MakeRig("Rig", {1, 1, 1}, 10, 45.0f);
    // Disabling the brain stops the per-frame update only. The explicit ApplyNow call below still
    // moves the camera and returns true.
    brain->SetEnabled(false);
    Step(2);
    ExpectNear(camera->GetTransform().Position(), {7, 7, 7});
    EXPECT_TRUE(brain->ApplyNow());
    ExpectNear(camera->GetTransform().Position(), {1, 1, 1});
    EXPECT_FLOAT_EQ(camera->FieldOfView(), rig.FieldOfView());
}

TEST_F(VirtualCameraTest, DollyRigRidesItsPathAtThePathPosition) {
    SceneObject& trackObject = TestScene().CreateObject("Track");
    DollyPath& track = trackObject.AddComponent<DollyPath>();
    track.SetWaypoints({{-10, 3, 0}, {10, 3, 0}});

    SceneObject& target = TestScene().CreateObject("Base");
    target.GetTransform().SetPosition({0, 0, 20});

    VirtualCamera& dolly = MakeRig("Dolly", {0, 0, 0}, 10, 60.0f);
    dolly.SetPath(track);
    // Normalized units run from 0 to 1 over the whole track. It is 20 long and starts at x = -10,
    // so 0.25 lands at -10 + 0.25 * 20 = -5.
    dolly.SetPositionUnits(PathUnits::Normalized);
    dolly.SetLookAt(target.GetTransform());

    const float positions[] = {0.0f, 0.25f, 1.0f};
    const float expectedX[] = {-10.0f, -5.0f, 10.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(positions[i]);
        dolly.SetPathPosition(positions[i]);
        Step(1);
        Vector3 expected{expectedX[i], 3.0f, 0.0f};
        ExpectNear(camera->GetTransform().Position(), expected);
        // The rig's own transform follows the track too.
        ExpectNear(dolly.GetTransform().Position(), expected);
        // The aim must be worked out from the new position on each frame. At the start of the
        // track it points along {10, -3, 20}, scaled to unit length.
        ExpectNear(camera->GetTransform().Forward(), (Vector3{0, 0, 20} - expected).Normalized());
    }

    // Once the track is gone the rig stays where it was last placed.
    trackObject.Destroy();
    // Asks for the opposite end from where the loop finished. A rig still riding the path would
    // jump to x = -10 instead of staying at 10.
    dolly.SetPathPosition(0.0f);
    Step(1);
    ExpectNear(camera->GetTransform().Position(), {10, 3, 0});
}

TEST_F(VirtualCameraTest, FollowRigKeepsItsOffsetFromTheTarget) {
    SceneObject& plane = TestScene().CreateObject("Aircraft");
    VirtualCamera& chase = MakeRig("Chase", {0, 0, 0}, 10, 60.0f);
    chase.SetFollow(plane.GetTransform());
    chase.SetFollowOffset({0, 2, -8});

    // Two places show that the offset is added to the target's current position: {30, 60, 100}
    // puts the camera at {30, 62, 92}. The plane is never rotated here, so a plain sum is enough.
    for (Vector3 at : {Vector3{0, 50, 0}, Vector3{30, 60, 100}}) {
        plane.GetTransform().SetPosition(at);
        Step(1);
        ExpectNear(camera->GetTransform().Position(), at + Vector3{0, 2, -8});
    }
}
