// The shell's authored values (assets/shell/Shell.json) as the home scene's builder applies them.
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/core/base/SceneAsset.h"
#include "game/home/scenes/StartupScenes.h"
#include "game/home/shell/HomeCamera.h"
#include "game/home/shell/UIManager.h"
#include "tests/game/support/GameTest.h"

namespace {

using Json = engine::Json;

class ShellValuesTest : public GameTest {
protected:
    // Wraps inline JSON in a SceneAsset under the real asset's name, so a test can apply chosen
    // values without reading the file.
    static SceneAsset Shell(const char* json) {
        return SceneAsset(MainSceneAssets::ShellAssetName, "Shell values", Json::parse(json));
    }
};

} // namespace

TEST_F(ShellValuesTest, TheAuthoredValuesLoadAndReachTheirComponents) {
    auto loaded = SceneAsset::Load(MainSceneAssets::ShellAssetName, "Shell values");
    ASSERT_TRUE(loaded) << (loaded ? "" : loaded.ErrorMessage());
    // The asset is moved out of the result, so loaded must not be used for its value after this.
    SceneAsset shell = std::move(loaded).Value();
    UIManager& ui = TestScene().Spawn<UIManager>("UIManager");
    HomeCamera& camera = TestScene().Spawn<HomeCamera>("HomeCamera");
    shell.Apply(ui);
    shell.Apply(camera);
    // Neither Apply call is checked on its own; the asset keeps the outcome, so one look after
    // both covers the UIManager and the camera.
    ASSERT_TRUE(shell.Ok()) << shell.ErrorMessage();
    for (const UIManager::UITemplate* prefab :
         {&ui.coinIconPrefab, &ui.goldIconPrefab, &ui.starIconPrefab, &ui.arbitraryIconPrefab})
        EXPECT_FALSE(prefab->templateName.empty());
    ASSERT_GE(ui.uIElementMovementCurve.size(), 2u);
    // The swing starts and ends on the straight path.
    EXPECT_FLOAT_EQ(UIManager::EvaluateCurve(ui.uIElementMovementCurve, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(UIManager::EvaluateCurve(ui.uIElementMovementCurve, 1.0f), 0.0f);
    EXPECT_GT(UIManager::EvaluateCurve(ui.uIElementMovementCurve, 0.5f), 0.0f);

    // The asset's values, not the components' own.
    auto json = engine::Resources::LoadJson(MainSceneAssets::ShellAssetName);
    // The file is read a second time as plain JSON, past SceneAsset, so the expected values follow
    // the asset when it is edited. The checks would fail if Apply left the components at differing
    // defaults.
    ASSERT_TRUE(json);
    EXPECT_EQ(ui.uIElementMovementCurve.size(), json.Value()["UIManager"]["uIElementMovementCurve"].size());
    // Vectors are stored as arrays in x, y, z order, so index 1 is y and index 2 in the next check
    // is z.
    EXPECT_EQ(camera.defaultPos.y, json.Value()["HomeCamera"]["defaultPos"][1].get<float>());
    EXPECT_EQ(camera.basePreviewPos.z, json.Value()["HomeCamera"]["basePreviewPos"][2].get<float>());
}

TEST_F(ShellValuesTest, MissingKeysKeepTheirDefaults) {
    SceneAsset shell = Shell(R"({"UIManager": {"coinIconPrefab": {"sprite": "c"}}})");
    UIManager& ui = TestScene().Spawn<UIManager>("UIManager");
    shell.Apply(ui);
    ASSERT_TRUE(shell.Ok()) << shell.ErrorMessage();
    // Apply writes only the fields present in the JSON: sprite changes to "c" while the template
    // name beside it stays as the component set it.
    EXPECT_EQ(ui.coinIconPrefab.templateName, "CoinIcon");
    EXPECT_EQ(ui.coinIconPrefab.sprite, "c");
    EXPECT_EQ(ui.goldIconPrefab.templateName, "GoldIcon");
    EXPECT_EQ(ui.uIElementMovementCurve.size(), 3u);
}

TEST_F(ShellValuesTest, ValuesOfTheWrongShapeAreRefusedByName) {
    struct Case {
        const char* json;
        const char* named;
    };
    // The shape errors differ: [[0, 0], [1]] has a key without a value, [0, 1] is one number short
    // of a position, and "z" is text where a number belongs.
    const Case cases[] = {
        {R"([1, 2])", "not an object"},
        {R"({"UIManager": 3})", "UIManager"},
        {R"({"UIManager": {"emptyPoint": 5}})", "emptyPoint"},
        {R"({"UIManager": {"goldIconPrefab": "Gold"}})", "goldIconPrefab"},
        {R"({"UIManager": {"uIElementMovementCurve": [[0, 0], [1]]}})", "uIElementMovementCurve"},
        {R"({"UIManager": {"uIElementMovementCurve": [[0.5, 0], [0.2, 1]]}})", "backwards"},
        {R"({"UIManager": {"uiForceBackCurve": [["a", 0]]}})", "uiForceBackCurve"},
        {R"({"HomeCamera": {"defaultPos": [0, 1]}})", "defaultPos"},
        {R"({"HomeCamera": {"basePreviewPos": [0, 1, "z"]}})", "basePreviewPos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // No component is spawned here: wrong values are refused while the assets are parsed,
        // before anything is applied. The first document is an empty object, and the check for
        // "shell/Shell" below makes sure that the error is about the second.
        auto assets = MainSceneAssets::FromJson(Json::object(), Json::parse(c.json));
        ASSERT_FALSE(assets);
        EXPECT_NE(assets.ErrorMessage().find(c.named), std::string::npos) << assets.ErrorMessage();
        EXPECT_NE(assets.ErrorMessage().find("shell/Shell"), std::string::npos);
    }
}
