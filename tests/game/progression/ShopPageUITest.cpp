/*
 * Checks that asking for coins switches the menu to the shop page and scrolls the list to the coin
 * row, and that asking for a row without a handle is harmless. The scrolling is put off for a
 * moment, so tests first look at the position right after the call and again after some steps. The
 * fixture builds a real ScrollRect whose content can travel 1000 - 200 = 800.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/progression/ShopPageUI.h"
#include "tests/game/support/GameTest.h"

using namespace engine;

namespace {

// A horizontal shop list 1000 wide seen through a 200-wide view, rows along it.
class ShopPageUITest : public GameTest {
protected:
    ShopPageUITest() {
        scroll.SetContent(&content);
        scroll.SetMovementType(ScrollRect::MovementType::Clamped);
        // Without inertia the position changes only when the page sets it, so the checks need not
        // wait for a drift to settle.
        scroll.SetInertia(false);
        scroll.SetNormalizedPosition({0, 0});
        page.shopScrollRect = Handle<ScrollRect>(&scroll);
        page.coinsPackRow = Handle<RectTransform>(&MakeRect("Coins", &content.Owner(), {400, 0}, {100, 100}));
        page.chestPackRow = Handle<RectTransform>(&MakeRect("Chest", &content.Owner(), {0, 0}, {100, 100}));
        Step(1);
    }
    RectTransform& MakeRect(const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
        SceneObject& o = TestScene().CreateObjectWith<RectTransform>(name, parent);
        auto& rect = o.GetTransformAs<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // These initialisers run in the order of declaration and before the constructor's body. The
    // view must stay first, since the scroll rect is added to it and the content is its child.
    RectTransform& view = MakeRect("View", nullptr, {}, {200, 200});
    ScrollRect& scroll = view.Owner().AddComponent<ScrollRect>();
    RectTransform& content = MakeRect("Content", &view.Owner(), {}, {1000, 200});
    ShopPageUI& page = TestScene().Spawn<ShopPageUI>("ShopPageUI");
};

} // namespace

TEST_F(ShopPageUITest, CoinPurchasesOpenTheShopPageAndCentreTheCoinRowALittleLater) {
    UI_Menu& menu = TestScene().Spawn<UI_Menu>("UI_Menu");
    page.ShowCoinInAppPurchases();
    EXPECT_EQ(menu.currentActivePage, MenuPage::ShopPage);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f); // not before the page has laid out
    Step(2);
    EXPECT_GT(scroll.HorizontalNormalizedPosition(), 0.5f);
}

TEST_F(ShopPageUITest, ScrollingToARowThatIsNotSetChangesNothing) {
    // The fixture sets only the coin and chest rows, so the handle for this one is empty; the call
    // must neither move the list nor log an error.
    page.ScrollToDiamondsPack();
    Step(3);
    EXPECT_FLOAT_EQ(scroll.HorizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 0);
}
