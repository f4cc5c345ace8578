/*
 * Checks that a camera's field of view tweens linearly, from 60 towards 30 and so 45 at half of
 * the one second, and that destroying the camera's object ends the tween by the next step.
 */
#include "engine/tween/RenderTweens.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {
class RenderTweensTest : public TweenFixture {};
} // namespace

TEST_F(RenderTweensTest, FieldOfViewTweensAndDiesWithTheCamera) {
    Camera& camera = TestScene().Spawn<Camera>("Camera");
    camera.SetFieldOfView(60.0f);
    Tween zoom = Tweens::FieldOfView(camera, 30.0f, 1.0f).SetEase(Ease::Linear);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(camera.FieldOfView(), 45.0f);
    EXPECT_TRUE(Tweens::IsTweening(&camera));
    camera.Owner().Destroy();
    Step(1, 0.25f);
    EXPECT_FALSE(zoom.IsActive());
}
