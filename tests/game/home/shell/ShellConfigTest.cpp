/*
 * Checks the path from the shell's JSON to a ShellConfig and on to component fields. One test
 * loads the real asset and applies it to a spawned UIManager and HomeCamera, one parses a nearly
 * empty document to see which defaults survive, and the last feeds malformed documents and reads
 * the error text. Load and FromJson both return a result that is tested for success before its
 * value or message is read.
 */
#include "game/home/shell/ShellConfig.h"

#include <gtest/gtest.h>

#include "game/home/shell/HomeCamera.h"
#include "tests/game/support/GameTest.h"

namespace {

using Json = engine::Resources::Json;

class ShellConfigTest : public GameTest {};

} // namespace

TEST_F(ShellConfigTest, TheAuthoredValuesLoadAndReachTheirComponents) {
    auto loaded = ShellConfig::Load();
    ASSERT_TRUE(loaded) << (loaded ? "" : loaded.ErrorMessage());
    // A reference into loaded, so loaded has to live until the end of the test.
    const ShellConfig& config = loaded.Value();
    for (const UIManager::UITemplate* prefab : {&config.coinIconPrefab, &config.goldIconPrefab,
                                                &config.starIconPrefab, &config.arbitraryIconPrefab})
        EXPECT_FALSE(prefab->templateName.empty());
    ASSERT_GE(config.uIElementMovementCurve.size(), 2u);
    // The swing starts and ends on the straight path.
    EXPECT_FLOAT_EQ(UIManager::EvaluateCurve(config.uIElementMovementCurve, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(UIManager::EvaluateCurve(config.uIElementMovementCurve, 1.0f), 0.0f);
    // Only the sign is checked, so the authored curve can be retuned as long as it bulges to the
    // positive side halfway.
    EXPECT_GT(UIManager::EvaluateCurve(config.uIElementMovementCurve, 0.5f), 0.0f);

    UIManager& ui = TestScene().Spawn<UIManager>("UIManager");
    HomeCamera& camera = TestScene().Spawn<HomeCamera>("HomeCamera");
    config.ApplyTo(ui);
    config.ApplyTo(camera);
    EXPECT_EQ(ui.GetCurrencyIconPrefab(CurrencyType::Coin).templateName, config.coinIconPrefab.templateName);
    EXPECT_EQ(ui.uIElementMovementCurve.size(), config.uIElementMovementCurve.size());
    EXPECT_EQ(camera.defaultPos.y, config.homeCameraDefaultPos.y);
    EXPECT_EQ(camera.basePreviewPos.z, config.homeCameraBasePreviewPos.z);
}

TEST_F(ShellConfigTest, MissingKeysKeepTheirDefaults) {
    auto config = ShellConfig::FromJson(Json::parse(R"({"UIManager": {"coinIconPrefab": {"sprite": "c"}}})"));
    ASSERT_TRUE(config) << (config ? "" : config.ErrorMessage());
    // Icon objects merge field by field: the JSON gives only sprite, so templateName keeps its
    // default.
    EXPECT_EQ(config.Value().coinIconPrefab.templateName, "CoinIcon");
    EXPECT_EQ(config.Value().coinIconPrefab.sprite, "c");
    EXPECT_EQ(config.Value().goldIconPrefab.templateName, "GoldIcon");
    EXPECT_EQ(config.Value().uIElementMovementCurve.size(), 3u);
}

TEST_F(ShellConfigTest, ValuesOfTheWrongShapeAreRefusedByName) {
    struct Case {
        const char* json;
        const char* named;
    };
    // In the "backwards" case each key is well formed, but the second time, 0.2, lies before the
    // first, 0.5.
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
        auto config = ShellConfig::FromJson(Json::parse(c.json));
        ASSERT_FALSE(config);
        EXPECT_NE(config.ErrorMessage().find(c.named), std::string::npos) << config.ErrorMessage();
        // The message has to name the asset too, even though the JSON came from a string.
        EXPECT_NE(config.ErrorMessage().find("shell/Shell"), std::string::npos);
    }
}
