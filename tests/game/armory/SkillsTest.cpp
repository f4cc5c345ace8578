/*
 * Builds a small skill page with three linked skills and checks prices, prerequisites, card
 * states, the badge, the popup and the loading of the skill list. BuildSkills creates the canvas,
 * page and footer tab, builds the scene from a config and initializes the manager, so it has to
 * run before the helpers that use the skills. The tests then set diamonds or write the list of
 * bought indexes in the save, and read back what the manager and the cards make of it. The save is
 * the shared state: purchases add to it, and values and availability are derived from it.
 */
#include "game/armory/skills/SkillManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/armory/scene/SkillsScene.h"
#include "game/armory/skills/SkillCardController.h"
#include "game/armory/skills/SkillPageUI.h"
#include "game/armory/skills/SkillPopupController.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/records/SkillData.h"
#include "tests/game/armory/ArmoryTest.h"

using namespace armory_test;
using Brevanta::Skills::SkillsRemoteSettings;

namespace {

// Makes one config entry. The shown value is the real one times 100, so 0.2 appears as 20%, and
// the default description holds the placeholder twice to prove that both are replaced.
SkillsSceneConfig::Entry Entry(SkillType type, float value, int price, std::vector<int> parents,
                               const std::string& description = "Gives {x} more; {x}!") {
    SkillsSceneConfig::Entry entry;
    entry.skillConfig.skillType = type;
    entry.skillConfig.title = "SKILL";
    entry.skillConfig.description = description;
    // A made-up sprite name, which lets a test tell the background of an unlocked card from the
    // grey one of a locked card.
    entry.skillConfig.background = "available";
    entry.visualValue = value * 100.0f;
    entry.skillValue = value;
    entry.skillPrice = price;
    entry.parents = std::move(parents);
    return entry;
}

class SkillsTest : public ArmoryTest {
protected:
    // Switched on before the scene exists, since BuildSkills initializes the manager. The
    // destructor restores the defaults, so the shared config does not leak into other tests.
    SkillsTest() { SkillsRemoteSettings::config.skillsAvailable = true; }
    ~SkillsTest() override { SkillsRemoteSettings::config = {}; }

    // 0 income 0.2 (price 3), 1 income 0.3 after 0 (price 5), 2 missile damage after 0 and 1.
    void BuildSkills(SkillsSceneConfig config = {}) {
        // An empty config means the three standard skills; a test that passes its own list keeps
        // it.
        if (config.skills.empty())
            config.skills = {Entry(SkillType::income, 0.2f, 3, {}), Entry(SkillType::income, 0.3f, 5, {0}),
                             Entry(SkillType::missileDamage, 0.5f, 2, {0, 1}, "No placeholder")};
        UiBuilder ui(TestScene());
        engine::SceneObject& canvas = TestScene().CreateObjectWith<engine::RectTransform>("Canvas", nullptr);
        engine::SceneObject& page = ui.FullScreen("SkillPage", &canvas).Owner();
        // Page and footer tab are created first, because the scene builder is given both.
        page.AddComponent<UI_MenuPage>().page = MenuPage::SkillPage;
        engine::SceneObject& tab = ui.Rect("SkillTab", &canvas, {}, {100, 100}).Owner();
        footer = &tab.AddComponent<UI_footerPageBtn>();
        footer->newNotificationIcon = ui.Rect("Badge", &tab, {}, {10, 10}).Owner();
        skills = &SkillsScene::Build(TestScene(), {&canvas, &page, footer}, config);
        skills->Initialize();
        Step(1);
    }
    // The save takes a change, not a total, so the difference is passed: from 1 diamond to 10 it
    // adds 9.
    void SetDiamonds(int diamonds) { data->UpdateDiamondsAmount(diamonds - data->GetDiamondsAmount()); }
    SkillCardController& CardAt(int index) {
        return *skills->skills[static_cast<std::size_t>(index)].skillCardController.Get();
    }
    // Returns a copy, so a later purchase does not alter a list already taken.
    std::vector<int> Bought() { return data->GameData().skillData.purchasedSkillIndexes; }
    bool FooterBadge() { return footer->newNotificationIcon->ActiveSelf(); }

    SkillManager* skills = nullptr;
    UI_footerPageBtn* footer = nullptr;
};

} // namespace

TEST_F(SkillsTest, BoughtSkillsAddTheirValuesPerKindAndNothingBoughtGivesOne) {
    BuildSkills();
    EXPECT_FLOAT_EQ(skills->GetSkillValue(SkillType::income), 1.0f);
    data->GameData().skillData.purchasedSkillIndexes = {0, 1};
    // The values are added to a base of 1: 1 + 0.2 + 0.3 = 1.5. Multiplying them would give 1.56.
    EXPECT_FLOAT_EQ(skills->GetSkillValue(SkillType::income), 1.5f);
    EXPECT_FLOAT_EQ(skills->GetSkillValue(SkillType::missileDamage), 1.0f);
}

TEST_F(SkillsTest, PurchaseSpendsThePriceOnceAndRefusesWhatIsNotYetBuyable) {
    BuildSkills();
    SetDiamonds(4);
    EXPECT_FALSE(skills->PurchaseSkill(1)); // its prerequisite is not bought
    // Indexes beyond the list and below zero are refused with false, not with an exception, and
    // cost nothing.
    EXPECT_FALSE(skills->PurchaseSkill(7));
    EXPECT_FALSE(skills->PurchaseSkill(-1));
    EXPECT_EQ(data->GetDiamondsAmount(), 4);
    // The price of 3 leaves 1 of the 4 diamonds.
    EXPECT_TRUE(skills->PurchaseSkill(0));
    EXPECT_EQ(data->GetDiamondsAmount(), 1);
    EXPECT_FALSE(skills->PurchaseSkill(0)); // already bought
    EXPECT_FALSE(skills->PurchaseSkill(1)); // 1 diamond for a price of 5
    EXPECT_EQ(data->GetDiamondsAmount(), 1);
    EXPECT_EQ(Bought(), std::vector<int>{0});
    SetDiamonds(10);
    EXPECT_TRUE(skills->PurchaseSkill(1));
    // The list keeps the order of purchase, and 10 diamonds less the price of 5 leave 5.
    EXPECT_EQ(Bought(), (std::vector<int>{0, 1}));
    EXPECT_EQ(data->GetDiamondsAmount(), 5);
}

TEST_F(SkillsTest, CardsShowTheirStateAndTheBuyButtonFollowsTheDiamondsLive) {
    BuildSkills();
    EXPECT_TRUE(CardAt(0).IsAvailable()); // no prerequisite
    EXPECT_TRUE(CardAt(0).unlockedContainer->ActiveSelf());
    EXPECT_TRUE(CardAt(1).lockedContainer->ActiveSelf());
    EXPECT_EQ(CardAt(1).backgroundImage->Sprite(), "skill_card_grey");
    EXPECT_EQ(CardAt(0).title->GetText(), "SKILL +20%");
    EXPECT_FALSE(CardAt(0).purchaseButton->Interactable());
    // Changing the diamonds is enough to enable the button; the test neither reopens the menu nor
    // redraws the card.
    SetDiamonds(3);
    EXPECT_TRUE(CardAt(0).purchaseButton->Interactable());
    CardAt(0).OnPurchaseButtonClicked();
    EXPECT_TRUE(CardAt(0).purchasedContainer->ActiveSelf());
    EXPECT_FALSE(CardAt(0).notPurchasedContainer->ActiveSelf());
    // The purchase left 0 diamonds, yet the next card is unlocked: this state depends on
    // prerequisites, not on being able to pay.
    EXPECT_TRUE(CardAt(1).unlockedContainer->ActiveSelf());
    EXPECT_EQ(CardAt(1).backgroundImage->Sprite(), "available");
    EXPECT_FALSE(CardAt(2).IsAvailable()); // needs 1 as well
}

TEST_F(SkillsTest, TheBadgeIsOnWhileTheFirstSkillIsUnboughtAndDiamondsAreThere) {
    BuildSkills();
    SetDiamonds(0);
    // The badge is checked after the menu opens, with the amount of diamonds set just before.
    skills->MenuOpened();
    EXPECT_FALSE(FooterBadge());
    SetDiamonds(3);
    skills->MenuOpened();
    EXPECT_TRUE(FooterBadge());
    EXPECT_TRUE(CardAt(0).notificationIcon->ActiveSelf());
    CardAt(0).OnPurchaseButtonClicked();
    EXPECT_FALSE(FooterBadge());
    EXPECT_FALSE(CardAt(0).notificationIcon->ActiveSelf());
    // With 50 diamonds the second skill, at a price of 5, could be bought, but the badge follows
    // the first skill only.
    SetDiamonds(50);
    skills->MenuOpened();
    EXPECT_FALSE(FooterBadge());
}

TEST_F(SkillsTest, ThePopupReplacesEveryPlaceholderAndShowsAPlainDescriptionUnchanged) {
    BuildSkills();
    SkillPopupController& popup = *SkillPopupController::Instance();
    CardAt(0).OnSkillCardClicked();
    // The click fills the popup with the card's own description, where every {x} becomes the shown
    // value with a percent sign.
    EXPECT_EQ(popup.descriptionText->GetText(), "Gives 20% more; 20%!");
    CardAt(2).OnSkillCardClicked();
    EXPECT_EQ(popup.descriptionText->GetText(), "No placeholder");
    popup.OnClosePopupBtnClicked();
    // Closing also forgets the skill, so the popup does not go on pointing at a card it no longer
    // shows.
    EXPECT_FALSE(popup.ShownSkill().has_value());
}

TEST_F(SkillsTest, ThePageScrollsToTheFirstUnboughtSkillOrTheLastWhenAllAreBought) {
    BuildSkills();
    EXPECT_EQ(skills->GetCurrentUpgradableSkillCard(), &CardAt(0));
    // A gap in the list: the search must find the first index that is missing, here 1, and cannot
    // simply go by the number bought.
    data->GameData().skillData.purchasedSkillIndexes = {0, 2};
    EXPECT_EQ(skills->GetCurrentUpgradableSkillCard(), &CardAt(1));
    data->GameData().skillData.purchasedSkillIndexes = {0, 1, 2};
    EXPECT_EQ(skills->GetCurrentUpgradableSkillCard(), &CardAt(2));
}

TEST_F(SkillsTest, TheBundledListLoadsAndABadPrerequisiteIsAnErrorNamingTheSkill) {
    auto bundled = SkillsSceneConfig::Load();
    ASSERT_TRUE(bundled.Ok()) << bundled.ErrorMessage();
    EXPECT_FALSE(bundled.Value().skills.empty());
    // Skill 0 names itself as its prerequisite and so could never be bought; loading must refuse
    // it.
    auto broken = SkillsSceneConfig::FromJson(engine::Json::parse(R"({"skills": [{"parents": [0]}]})"));
    // Stops here if loading succeeded, because the error message is read next.
    ASSERT_FALSE(broken.Ok());
    // Looks for a part of the message, so the text around it may change, but skill and
    // prerequisite must be named.
    EXPECT_NE(broken.ErrorMessage().find("skill 0: prerequisite 0"), std::string::npos);
    EXPECT_FALSE(
        SkillsSceneConfig::FromJson(engine::Json::parse(R"({"skills": [{"skillPrice": "x"}]})")).Ok());
}

TEST_F(SkillsTest, WithSkillsOffTheCardsStayUninitialised) {
    // Overrides the fixture's constructor and has to come before the build, which initializes the
    // manager.
    SkillsRemoteSettings::config.skillsAvailable = false;
    BuildSkills();
    // The cards are still created; -1 is the index of a card that was never given a skill.
    EXPECT_EQ(CardAt(0).skillIndex(), -1);
}
