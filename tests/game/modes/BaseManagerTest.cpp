/*
 * Checks the remote switch for the base system, the showing and hiding of the base scene, and the
 * aim point that takes over a marker's position. The scene objects are made by hand and wired into
 * the manager's handles before it is used.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/modes/AttackTargetPosition.h"
#include "game/modes/BaseManager.h"
#include "tests/game/modes/ModesServiceTest.h"

using namespace engine;

namespace {
class BaseManagerTest : public ModesServiceTest {};
} // namespace

TEST_F(BaseManagerTest, TheChainFollowsTheRemoteSwitchAndTheBaseShowsWithTheMenu) {
    // The switch is off by default and is read on each call; no manager needs to be in the scene
    // yet.
    EXPECT_FALSE(BaseManager::IsBaseSystemActive());
    Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable = true;
    EXPECT_TRUE(BaseManager::IsBaseSystemActive());

    BaseManager& manager = TestScene().Spawn<BaseManager>("BaseManager");
    SceneObject& baseScene = TestScene().CreateObject("BaseScene");
    SceneObject& blur = TestScene().CreateObject("Blur");
    manager.baseSceneObject = Handle<SceneObject>(&baseScene);
    manager.blurContainer = Handle<SceneObject>(&blur);
    // Hiding first proves that ShowBase itself turns the object on, rather than finding it active.
    manager.HideBase();
    EXPECT_FALSE(baseScene.ActiveSelf());
    manager.ShowBase();
    EXPECT_TRUE(baseScene.ActiveSelf());
    EXPECT_FALSE(blur.ActiveSelf());
}

TEST_F(BaseManagerTest, TheAttackAimPointMovesToTheGroundMarker) {
    AttackTargetPosition& aim = TestScene().Spawn<AttackTargetPosition>("AttackTarget");
    SceneObject& marker = TestScene().CreateObject("GroundMarker");
    marker.GetTransform().SetPosition(Vector3(12.0f, -3.0f, 40.0f));
    aim.MatchWithGroundPosition(marker.GetTransform());
    EXPECT_EQ(aim.GetTransform().Position(), Vector3(12.0f, -3.0f, 40.0f));
}
