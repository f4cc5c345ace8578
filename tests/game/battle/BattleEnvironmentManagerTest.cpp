/*
 * Checks how a mission number becomes an environment index, how attack battles choose their
 * environment, and what a started environment writes into the global render, quality and camera
 * settings. LevelRemoteSettings::config.newEnvironmentsAvailable decides which of the two sets,
 * each with its own rule, an index refers to. The index tests work on a bare manager with
 * placeholder names, while the others use JSON assets, written by the test or authored. An
 * environment's template has to be ensured before it can be instantiated by name.
 */
#include "game/battle/environment/BattleEnvironmentManager.h"

#include <gtest/gtest.h>

#include "engine/render/QualitySettings.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/core/base/GameExceptions.h"
#include "tests/game/battle/BattleFixture.h"

using namespace battle_test;

namespace {

using Brevanta::BattleGameplay::LevelRemoteSettings;

class Environments : public BattleTest {
protected:
    // Spawns the manager on the first call and returns the same one afterwards. Tests that load a
    // whole battle or use only static functions never call it, so they get no extra manager.
    BattleEnvironmentManager& Manager() {
        if (manager == nullptr) {
            manager = &TestScene().Spawn<BattleEnvironmentManager>("BattleEnvironmentManager");
            // The index tests need only the sizes, 4 and 10, and the names that appear in log
            // messages. No assets exist behind these placeholders.
            manager->environments = {"E0", "E1", "E2", "E3"};
            manager->newEnvironments = {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"};
        }
        return *manager;
    }
    BattleEnvironmentManager* manager = nullptr;
};

} // namespace

TEST_F(Environments, TheSecondSetGivesEachEnvironmentFourMissionsAfterTwoShortOnes) {
    LevelRemoteSettings::config.newEnvironmentsAvailable = true;
    struct Case {
        int mission;
        bool boss;
        int index;
    };
    // From mission 4 on the index is mission / 4 + 1: 11 gives 3, 35 gives 9, and 38 gives 10,
    // which wraps to 0. A boss stays in the environment of the mission before it, so boss 4 gives
    // 1 as mission 3 does, and boss 0 stays at 0.
    const Case cases[] = {{0, false, 0},  {1, false, 0}, {2, false, 1}, {3, false, 1},
                          {4, false, 2},  {7, false, 2}, {8, false, 3}, {11, false, 3},
                          {38, false, 0}, {4, true, 1},  {0, true, 0},  {35, false, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Str("mission ", c.mission, c.boss ? " boss" : ""));
        EXPECT_EQ(Manager().DefenceEnvironmentIndex(c.mission, c.boss), c.index);
    }
}

TEST_F(Environments, TheFirstSetKeepsEachEnvironmentForItsInterval) {
    Manager().environmentInterval = 5;
    struct Case {
        int mission;
        int index;
    };
    // The index is mission / 5, wrapped at the set's 4 environments. Mission 19 is the last of
    // index 3, 20 / 5 = 4 wraps to 0, and 27 / 5 = 5 wraps to 1.
    for (const Case c :
         {Case{0, 0}, Case{4, 0}, Case{5, 1}, Case{9, 1}, Case{19, 3}, Case{20, 0}, Case{27, 1}}) {
        SCOPED_TRACE(c.mission);
        EXPECT_EQ(Manager().DefenceEnvironmentIndex(c.mission, false), c.index);
    }
}

TEST_F(Environments, AnIntervalOfZeroOrAnIndexPastTheSetIsLoggedAndAValidEnvironmentUsed) {
    // Zero cannot be used as a divisor, so the first environment is expected along with an error
    // naming the setting.
    Manager().environmentInterval = 0;
    EXPECT_EQ(Manager().DefenceEnvironmentIndex(12, false), 0);
    EXPECT_TRUE(
        logCapture.Contains(engine::LogLevel::Error, "environmentInterval is 0; using E0 of environments"));

    LevelRemoteSettings::config.newEnvironmentsAvailable = true;
    Manager().newEnvironments = {"N0", "N1", "N2"};
    // Emptied before each new case so that the checks below see only the messages of that case.
    logCapture.Clear();
    // 20 / 4 + 1 = 6. The index is not wrapped to the smaller set but reported, and the first
    // environment is used.
    const int index = Manager().DefenceEnvironmentIndex(20, false); // environment 6 of a set of 3
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(logCapture.Contains(
        engine::LogLevel::Error,
        "environment 6 of newEnvironments is past the end of its 3 environments; using N0"));
    LevelRemoteSettings::config.newEnvironmentsAvailable = false;
    Manager().environmentInterval = -2; // a negative interval ends up past the end too
    logCapture.Clear();
    // In C++ 3 / -2 is -1, which is no index. Only the valid range and a single logged error are
    // fixed here, not which environment is picked.
    const int negative = Manager().DefenceEnvironmentIndex(3, false);
    EXPECT_GE(negative, 0);
    EXPECT_LT(negative, 4);
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Error), 1);
}

TEST_F(Environments, StartingAnEnvironmentAppliesItsLightFogSkyAndFarClip) {
    // The battle has to be running first, because the far clip distance is checked on the camera
    // of BattleCameraController::Instance().
    LoadBattle();
    ASSERT_TRUE(Battle().IsGameStarted());
    // helperPos stands beside the controller's object, not inside it. It becomes the marker behind
    // HelperPosContainer.
    WriteAsset("battle/environments/T_Foggy", R"({"BattleEnvironmentController": {
        "ambientMode": "Flat", "ambientSkyColor": [0.2, 0.3, 0.4], "shadowDistance": 77, "skyboxIntensity": 0.5,
        "overridesCameraFarClipDistance": true, "cameraFarClipDistance": 640,
        "skyboxes": ["sky_a", "sky_b"], "fog": true, "fogMode": "Linear", "fogColor": [0.9, 0.9, 0.9],
        "fogDensity": 0.01, "fogStartDistance": 10, "fogEndDistance": 400},
        "helperPos": [5, 0, 0]})");
    ASSERT_TRUE(BattleEnvironmentManager::EnsureEnvironmentTemplate("T_Foggy").Ok());
    engine::SceneObject& made = sceneManager.Instantiate(BattleEnvironmentManager::TemplateName("T_Foggy"));
    BattleEnvironmentController& environment = *made.GetComponent<BattleEnvironmentController>();
    // Taken just before the start, because loading the battle may already have raised the count.
    // The check below is for exactly one more update.
    const int updates = engine::RenderSettings::EnvironmentUpdateCount();
    environment.StartEnvironment(3);
    EXPECT_EQ(engine::RenderSettings::GetAmbientMode(), engine::AmbientMode::Flat);
    EXPECT_FLOAT_EQ(engine::RenderSettings::AmbientSkyColor().b, 0.4f);
    // The local index wraps over the sky list: 3 % 2 = 1, the second name.
    EXPECT_EQ(engine::RenderSettings::SkyboxName(), "sky_b"); // local index 3 of two skies
    EXPECT_FLOAT_EQ(engine::RenderSettings::AmbientIntensity(), 0.5f);
    EXPECT_TRUE(engine::RenderSettings::IsFogEnabled());
    EXPECT_EQ(engine::RenderSettings::GetFogMode(), engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(engine::RenderSettings::FogEndDistance(), 400.0f);
    EXPECT_EQ(engine::RenderSettings::EnvironmentUpdateCount(), updates + 1);
    EXPECT_FLOAT_EQ(engine::QualitySettings::ShadowDistance(), 77.0f);
    EXPECT_FLOAT_EQ(BattleCameraController::Instance()->normalCam->FarClipPlane(), 640.0f);
    // No helper turret in the battle: its marker is hidden.
    ASSERT_TRUE(environment.HelperPosContainer);
    EXPECT_FALSE(environment.HelperPosContainer->Owner().ActiveSelf());
    // The marker's position is still used for the duel enemy although its object is inactive.
    EXPECT_EQ(environment.GetDuelBattleEnemyPosition(), environment.HelperPosContainer->Position());
}

TEST_F(Environments, ABrokenEnvironmentTemplateIsAnErrorNamingIt) {
    // The JSON itself is well formed, and only the value of fogMode is unknown. The error has to
    // name both the asset and the field, so that an author can find the mistake.
    WriteAsset("battle/environments/T_Broken", R"({"BattleEnvironmentController": {"fogMode": "Thick"}})");
    const engine::Status broken = BattleEnvironmentManager::EnsureEnvironmentTemplate("T_Broken");
    ASSERT_FALSE(broken.Ok());
    EXPECT_NE(broken.ErrorMessage().find("battle/environments/T_Broken"), std::string::npos);
    EXPECT_NE(broken.ErrorMessage().find("fogMode"), std::string::npos);
    // An asset that does not exist gives a failed status too, not an exception.
    EXPECT_FALSE(BattleEnvironmentManager::EnsureEnvironmentTemplate("T_Missing").Ok());
}

TEST_F(Environments, AttackBattlesTakeAnUnlockedEnvironmentOrFailWithTheSessionNamed) {
    data->GameData().totalNumberOfAttackGameModeSessions = 2;
    BattleEnvironmentManager& environments = Manager();
    // Each pair is a name and the number of attack sessions that unlocks it. With 2 sessions
    // neither 3 nor 5 is reached. With 3 the bound is inclusive, so Coast is the only candidate
    // and the choice is certain.
    environments.attackEnvironmentUnlockBattleAmountPairs = {{"Coast", 3}, {"Desert", 5}};
    // Makes the upcoming battle an attack before InitEnvironment runs, so that the unlock pairs
    // are used and not the mission rules.
    battleData->InitializeUpcomingLevelData(GameplayType::Attack);
    try {
        environments.InitEnvironment();
        // Reached only when nothing was thrown. It records a failure without leaving the test, so
        // the second half still runs.
        ADD_FAILURE() << "no attack environment is accessible";
    } catch (const GameLogicException& error) {
        EXPECT_STREQ(error.what(), "No environment is accessible for attack mode on session 2");
    }
    data->GameData().totalNumberOfAttackGameModeSessions = 3;
    environments.InitEnvironment();
    EXPECT_EQ(environments.ChosenEnvironmentReference, "Coast");
    ASSERT_NE(BattleEnvironmentManager::CurrentEnvironment(), nullptr);
}

TEST_F(Environments, EveryAuthoredEnvironmentOfBothSetsCanBeMade) {
    auto loaded = BattleSceneBuilder::LoadValues();
    ASSERT_TRUE(loaded.Ok());
    SceneAsset values = std::move(loaded).Value();
    BattleEnvironmentManager& environments = Manager();
    // Replaces the placeholder names from Manager() with the authored ones, so the loop below
    // makes real templates.
    values.Apply(environments);
    ASSERT_TRUE(values.Ok()) << values.ErrorMessage();
    // The rule gives indexes 0 to 9. A shorter set would fall back to its first environment for
    // the missing ones.
    EXPECT_EQ(environments.newEnvironments.size(), 10u); // every index the second set's rule reaches
    EXPECT_GE(environments.environments.size(), 2u);
    for (const auto* set : {&environments.environments, &environments.newEnvironments})
        for (const std::string& name : *set) {
            SCOPED_TRACE(name);
            const engine::Status made = BattleEnvironmentManager::EnsureEnvironmentTemplate(name);
            EXPECT_TRUE(made.Ok()) << (made.Ok() ? "" : made.ErrorMessage());
        }
}
