/*
 * Checks the bullet speed button by itself, with a small hand-made level table and no armory
 * scene. MakeButton stores a level, wires the labels and icon, and runs one frame so the button
 * starts; the tests then read its price, speed and state. Coins are set beforehand when the
 * starting state matters.
 */
#include "game/armory/tools/BulletSpeedButtonController.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/records/ArmoryData.h"
#include "tests/game/armory/ArmoryTest.h"

using namespace armory_test;

namespace {

class BulletSpeedButtonTest : public ArmoryTest {
protected:
    BulletSpeedButtonController& MakeButton(int savedLevel) {
        // Stored before the button starts, because that is when the level is picked up. The saved
        // value counts from zero: 2 shows as level 3.
        data->GameData().armoryData.BulletSpeedLevel = savedLevel;
        UiBuilder ui(TestScene());
        engine::SceneObject& root =
            TestScene().CreateObjectWith<engine::RectTransform>("BulletSpeedButton", nullptr);
        BulletSpeedButtonController& button = root.AddComponent<BulletSpeedButtonController>();
        button._config.LevelCount = 5;
        // The pairs hold price and speed, so level n costs 100 + 50 × (n − 1) and gives speed 10 +
        // 2 × (n − 1).
        button._config.StartValue = {100, 10};
        button._config.Increment = {50, 2};
        button._priceText = ui.Label("Price", root, {}, {100, 40}, AuthoredText{});
        button._levelText = ui.Label("Level", root, {}, {100, 40}, AuthoredText{});
        button._coinIcon = ui.Picture(ui.Rect("Coin", &root, {}, {40, 40}), "icon_coin", false);
        Step(1); // starts
        return button;
    }
};

} // namespace

TEST_F(BulletSpeedButtonTest, TheButtonPricesTheSavedLevelAndStartsWithoutRaising) {
    SetCoins(150);
    BulletSpeedButtonController& button = MakeButton(2);
    EXPECT_EQ(button.CurrentLevel(), 3);
    // Level 3 adds two increments: 100 + 2 × 50 = 200 and 10 + 2 × 2 = 14. The 150 coins held are
    // too few.
    EXPECT_EQ(button.LevelModel().UpgradePrice, 200);
    EXPECT_EQ(button.LevelModel().Speed, 14);
    EXPECT_EQ(button._levelText->GetText(), "3");
    EXPECT_EQ(button._priceText->GetText(), "200");
    EXPECT_EQ(button.CurrentState(), BulletSpeedButtonController::State::NotEnoughCoins);
    SetCoins(500); // the coin event refreshes the state
    EXPECT_EQ(button.CurrentState(), BulletSpeedButtonController::State::Upgradeable);
}

TEST_F(BulletSpeedButtonTest, AnUpgradeOfTheRemovedSpeedRaisesBeforeSpendingAnything) {
    SetCoins(1000);
    BulletSpeedButtonController& button = MakeButton(0);
    EXPECT_THROW(button.TryUpgrade(), std::runtime_error);
    // The throw must come before any payment or save, so coins and level are unchanged.
    EXPECT_EQ(data->GetCoinsAmount(), 1000);
    EXPECT_EQ(data->GameData().armoryData.BulletSpeedLevel, 0);
    EXPECT_THROW(button.OnManualSpeedEdited("12"), std::runtime_error);
    // Manual mode is on even though the edit threw, and the next upgrade relies on that.
    EXPECT_TRUE(button.IsManual());
    button.TryUpgrade(); // the manual speed stands in for the removed one
    // Level 1 costs 100, leaving 900 coins, and level 2 is then priced at 150.
    EXPECT_EQ(data->GetCoinsAmount(), 900);
    EXPECT_EQ(button.CurrentLevel(), 2);
    EXPECT_EQ(button._priceText->GetText(), "150");
}

TEST_F(BulletSpeedButtonTest, AtTheLastLevelTheButtonShowsMaxAndIgnoresPresses) {
    SetCoins(1000);
    // Saved level 4 is level 5, the last of the five configured.
    BulletSpeedButtonController& button = MakeButton(4);
    EXPECT_EQ(button.CurrentState(), BulletSpeedButtonController::State::Max);
    EXPECT_EQ(button._priceText->GetText(), "MAX");
    EXPECT_FALSE(button._coinIcon->Owner().ActiveSelf());
    // The press is dropped before the speed step that throws in the test above, although no manual
    // speed is set.
    EXPECT_NO_THROW(button.TryUpgrade());
    EXPECT_EQ(data->GetCoinsAmount(), 1000);
}
