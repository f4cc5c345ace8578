/*
 * Checks the blocks that show a currency amount and open the shop. The amounts live in the
 * DataManager, whose update methods add to the saved value and tell the blocks, which then refresh
 * their labels. The coin and gold blocks write the new amount at once in a short form, while the
 * skip-it block counts up to it over some frames. Blocks are wired while inactive and then get a
 * step to start, so the save must be loaded before them.
 */
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/save/DataManager.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/core/ui/currency/SkipitsAmountBlock.h"
#include "game/core/ui/menu/UI_Menu.h"
#include "game/progression/ShopManager.h"
#include "game/progression/ShopPageUI.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;
using Brevanta::Shop::ShopRemoteSettings;

namespace {

class CurrencyBlocksTest : public ui_test::UITest {
protected:
    CurrencyBlocksTest() {
        // The settings are static, so they are put back to their defaults before and after a test;
        // a switch set by one test would otherwise reach the next.
        ShopRemoteSettings::config = ShopRemoteSettings{};
        data = &TestScene().Spawn<DataManager>("DataManager");
        data->LoadGameData(); // a new save: 500 coins
    }
    ~CurrencyBlocksTest() override { ShopRemoteSettings::config = ShopRemoteSettings{}; }

    // A block with its label and buy button, started.
    CurrencyAmountBlock& MakeCoinBlock(CurrencyType type, bool buttonShown = true) {
        CurrencyAmountBlock& block = MakeInactive<CurrencyAmountBlock>("Block");
        block.currencyType = type;
        block.amountText = Handle<Text>(&Make<Text>("Amount", &block.Owner()));
        Button& buy = Make<Image>("Buy", &block.Owner(), {200, 0}).Owner().AddComponent<Button>();
        // Sets the button's own active state while the block is still inactive, as a scene would
        // author it. The block may change it when it starts.
        buy.Owner().SetActive(buttonShown);
        block.buySoftCurrencyBtn = Handle<SceneObject>(&buy.Owner());
        Activate(block);
        // The block needs a frame to start; the tests read its label and button after that.
        Step(1);
        return block;
    }
    static std::string Shown(const CurrencyAmountBlock& block) { return block.amountText.Get()->GetText(); }
    static Button& BuyButton(const CurrencyAmountBlock& block) {
        return *block.buySoftCurrencyBtn.Get()->GetComponent<Button>();
    }
    UI_Menu& AddMenu() {
        UI_Menu& menu = TestScene().Spawn<UI_Menu>("Menu");
        // Any page but the shop, so that opening the shop is a visible change.
        menu.currentActivePage = MenuPage::MapPage;
        return menu;
    }

    DataManager* data = nullptr;
};

} // namespace

TEST_F(CurrencyBlocksTest, ACoinBlockShowsTheShortAmountAndRereadsItOnEveryEvent) {
    CurrencyAmountBlock& coins = MakeCoinBlock(CurrencyType::Coin);
    CurrencyAmountBlock& golds = MakeCoinBlock(CurrencyType::GoldBar);
    EXPECT_TRUE(coins.isInitialized);
    EXPECT_EQ(Shown(coins), "500");
    EXPECT_EQ(Shown(golds), "0");

    // The method adds: 500 + 734 = 1234, shown as 1.23K. The gold block must not pick up the coin
    // amount.
    data->UpdateCoinsAmount(734);
    EXPECT_EQ(Shown(coins), "1.23K");
    EXPECT_EQ(Shown(golds), "0");

    // The value an event carries is not what is shown: the saved amount is.
    data->OnCoinsUpdate.Emit(999999);
    EXPECT_EQ(Shown(coins), "1.23K");

    data->UpdateGoldAmount(12500);
    EXPECT_EQ(Shown(golds), "12.5K");
    EXPECT_EQ(Shown(coins), "1.23K");
}

TEST_F(CurrencyBlocksTest, AHiddenBlockStaysCurrent) {
    CurrencyAmountBlock& coins = MakeCoinBlock(CurrencyType::Coin);
    // Hiding clears isInitialized, yet the block keeps listening: 500 + 1500 = 2000 reaches the
    // hidden label as 2K.
    coins.Owner().SetActive(false);
    EXPECT_FALSE(coins.isInitialized);
    data->UpdateCoinsAmount(1500);
    EXPECT_EQ(Shown(coins), "2K");
    coins.Owner().SetActive(true);
    EXPECT_EQ(Shown(coins), "2K");
}

TEST_F(CurrencyBlocksTest, TheBuyButtonFollowsTheCoinPackSwitchOnlyWhenTheShopIsThere) {
    // authoredShown is the button's state before the block starts, shown the one expected after
    // it.
    struct Case {
        const char* name;
        bool shop;
        bool coinPacks;
        bool authoredShown;
        bool shown;
    };
    // The authored state is the opposite of the coin pack switch in all four rows, so the result
    // tells which of the two decided.
    const Case cases[] = {
        {"no shop keeps the authored hidden button", false, true, false, false},
        {"no shop keeps the authored shown button", false, false, true, true},
        {"packs on sale show it", true, true, false, true},
        {"no packs on sale hide it", true, false, true, false},
    };
    for (const Case& c : cases) {
        for (CurrencyType type : {CurrencyType::Coin, CurrencyType::GoldBar}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << CurrencyTypeName(type));
            // The shop has to exist and the switch has to be set before the block is made, since
            // the block settles its button as it starts.
            ShopManager* shop = c.shop ? &TestScene().Spawn<ShopManager>("Shop") : nullptr;
            ShopRemoteSettings::config.coinsInAppsAvailable = c.coinPacks;
            const CurrencyAmountBlock& block = MakeCoinBlock(type, c.authoredShown);
            EXPECT_EQ(block.buySoftCurrencyBtn.Get()->ActiveSelf(), c.shown);
            // Removed, with a step after it, so that the next pass does not meet this shop.
            if (shop != nullptr) shop->Owner().Destroy();
            Step(1);
        }
    }
}

TEST_F(CurrencyBlocksTest, TheBuyButtonOpensTheShopPage) {
    for (CurrencyType type : {CurrencyType::Coin, CurrencyType::GoldBar}) {
        SCOPED_TRACE(CurrencyTypeName(type));
        UI_Menu& menu = AddMenu();
        TestScene().Spawn<ShopPageUI>("ShopPage");
        std::vector<MenuPage> opened;
        // Lives for one pass of the loop and ends before the list it writes to, which is declared
        // above it.
        Subscription follow = menu.OnMenuPageOpened.Subscribe([&](MenuPage page, bool force, MenuPage) {
            EXPECT_FALSE(force);
            opened.push_back(page);
        });
        const CurrencyAmountBlock& block = MakeCoinBlock(type);
        ASSERT_TRUE(input.ClickWidget(BuyButton(block)));
        // Exactly one event: the click must not open the page twice.
        EXPECT_EQ(opened, (std::vector<MenuPage>{MenuPage::ShopPage}));
        EXPECT_EQ(menu.currentActivePage, MenuPage::ShopPage);
        // The second pass puts a new menu and a new button in the same places, so these have to go
        // first.
        menu.Owner().Destroy();
        block.Owner().Destroy();
        Step(1);
    }
}

TEST_F(CurrencyBlocksTest, AnUnknownCurrencyIsRefusedWhenTheBlockStarts) {
    CurrencyAmountBlock& block = MakeInactive<CurrencyAmountBlock>("Block");
    // The number 7 stands outside the known currencies; the cast lets it through to the block's
    // start.
    block.currencyType = static_cast<CurrencyType>(7);
    block.amountText = Handle<Text>(&Make<Text>("Amount", &block.Owner()));
    Activate(block);
    Step(1);
    // The exception does not come out of Step; it is reported, and exactly one is expected.
    ExpectReportedExceptions(1);
    EXPECT_FALSE(block.isInitialized);
    EXPECT_EQ(block.amountText.Get()->GetText(), "");
}

TEST_F(CurrencyBlocksTest, TheSkipItBlockCountsFromWhatItShowsToTheNewAmount) {
    SkipitsAmountBlock& block = MakeInactive<SkipitsAmountBlock>("SkipIts");
    Text& label = Make<Text>("Amount", &block.Owner());
    block.amountText = Handle<Text>(&label);
    // Added before the block wakes, so it shows 3 from its start without counting up.
    data->UpdateSkipitsAmount(3);
    Activate(block);
    Step(1);
    EXPECT_EQ(label.GetText(), "3");

    data->UpdateSkipitsAmount(2);
    // Begins with the label as it is after the update, so a jump straight to the new amount would
    // be missing its first entry.
    std::vector<std::string> shown{label.GetText()};
    for (int frame = 0; frame < 40; ++frame) {
        Step(1);
        if (label.GetText() != shown.back()) shown.push_back(label.GetText());
        if (frame == 12) {
            EXPECT_NE(label.GetText(), "5"); // 0.22 s: still counting
        }
    }
    // 3 + 2 = 5, with the number between them shown once and no step back.
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "4", "5"}));
}

TEST_F(CurrencyBlocksTest, ANewSkipItAmountFinishesTheRunningCountFirst) {
    SkipitsAmountBlock& block = MakeInactive<SkipitsAmountBlock>("SkipIts");
    Text& label = Make<Text>("Amount", &block.Owner());
    block.amountText = Handle<Text>(&label);
    Activate(block);
    Step(1);

    data->UpdateSkipitsAmount(1000);
    Step(10);
    // stoi stops at the first character that is not a digit, so a label with a thousands separator
    // would be read too small.
    const int midway = std::stoi(label.GetText());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1000);
    data->UpdateSkipitsAmount(500); // the running count jumps to its end, 1000, then counts on
    Step(1);
    // A count that went on from the midway number could still be below 1000 after this one frame.
    EXPECT_GE(std::stoi(label.GetText()), 1000);
    Step(40);
    EXPECT_EQ(label.GetText(), "1500"); // no thousands separator

    label.SetText("many"); // a label without a number shows the amount at once
    // There is no number to count from, so 1500 + 1 is written without waiting for a frame.
    data->UpdateSkipitsAmount(1);
    EXPECT_EQ(label.GetText(), "1501");
}

TEST_F(CurrencyBlocksTest, TheSkipItButtonOpensTheShopPage) {
    UI_Menu& menu = AddMenu();
    SkipitsAmountBlock& block = TestScene().Spawn<SkipitsAmountBlock>("SkipIts");
    // Called directly on a block that was given no label, and with no step before it: opening the
    // page needs neither.
    block.OnSkipitsAddBtnClick();
    EXPECT_EQ(menu.currentActivePage, MenuPage::ShopPage);
}
