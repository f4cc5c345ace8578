/*
 * Checks how the skins of a weapon card are unlocked, worn, shown and recorded, using one card
 * with three skins. Kills and watched videos are kept in the card's record, the handler compares
 * them with the requirement of a skin, and an unlock then shows a banner in a battle or starts a
 * reveal outside one. The list in the card popup and the popup of a single skin read the same
 * record, so many tests change it directly and then open a popup. SetUp turns skins on and builds
 * the armory before each test.
 */
#include "game/armory/skins/WeaponSkinHandler.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/armory/screens/ArmoryCardPopup.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/armory/skins/SkinCardPopup.h"
#include "game/armory/skins/WeaponSkinGridView.h"
#include "game/armory/skins/WeaponSkinItem.h"
#include "game/records/SmallRecords.h"
#include "tests/game/armory/ArmoryTest.h"

using namespace armory_test;

namespace {

// ciws carries three skins: the default one, "Desert" for 50 kills and "Arctic" for 3 videos.
constexpr const char* Default = "ciws-skin-default";
constexpr const char* Desert = "ciws-skin-desert";
constexpr const char* Arctic = "ciws-skin-arctic";

class WeaponSkinsTest : public ArmoryTest {
protected:
    // The switch has to be on before the build, so that the card starts with its default skin
    // recorded.
    void SetUp() override {
        ArmoryRemoteSettings::config.cardSkinsAvailable = true;
        BuildAndInit();
    }
    ArmoryCardController& Ciws() { return Card("ciws"); }
    WeaponSkinHandler& Handler() { return *Ciws().weaponSkinHandler.Get(); }
    // Dereferences the lookup, so the id must belong to a skin of this card.
    const CardSkinConfig& Skin(const char* guid) { return *Handler().GetSkinByGUID(guid); }
    // Gives the live record, not a copy: the tests use it both to read results and to plant
    // damaged saves.
    Brevanta::Veltrane::Armory::SkinData& Saved() { return Record("ciws").skinData; }
    SkinCardPopup& Popup() { return *SkinCardPopup::Instance(); }
    // Goes through the card's own event for a destroyed enemy, so counting and unlocking run as in
    // play. Writing the kill total into the record changes the number alone.
    void Kill(int times) {
        for (int i = 0; i < times; ++i)
            Ciws().EnemyDestroyed(EnemyTypes::Helicopter);
    }
};

} // namespace

TEST_F(WeaponSkinsTest, ACardWithSkinsWearsItsFirstSkinUnlockedOnceAndACardWithoutKeepsEmptyRecords) {
    EXPECT_EQ(Saved().equipedSkin, Default);
    EXPECT_EQ(Saved().unlockedSkins, std::vector<std::string>{Default});
    EXPECT_EQ(Saved().skinsWatchedRVAmounts, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Handler().GetCurrentSkinConfig()->GUID, Default);

    const auto& bare = Record("burstgun").skinData;
    EXPECT_TRUE(bare.equipedSkin.empty());
    EXPECT_TRUE(bare.unlockedSkins.empty() && bare.skinsWatchedRVAmounts.empty());
    // A card without skins answers with null and not with an error, so callers have to test the
    // result.
    EXPECT_EQ(Card("burstgun").weaponSkinHandler->GetCurrentSkinConfig(), nullptr);

    // A worn id lost but the first skin already unlocked: it is worn again, not unlocked twice.
    Saved().equipedSkin.clear();
    Handler().SetDefaultSkin();
    EXPECT_EQ(Saved().unlockedSkins, std::vector<std::string>{Default});
}

TEST_F(WeaponSkinsTest, AShortVideoListIsPaddedToTheSkinCountAndAWornIdOfNoSkinWearsTheFirst) {
    // One entry for three skins. The padding must keep the 2 already counted and add zeros behind
    // it.
    Saved().skinsWatchedRVAmounts = {2};
    Handler().SetDefaultRVData();
    EXPECT_EQ(Saved().skinsWatchedRVAmounts, (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(Handler().WatchedRVAmount(Skin(Arctic)), 0); // no out-of-range read

    Saved().equipedSkin = "a-skin-this-card-no-longer-has";
    // The unknown id must lead to the first skin, not to null, and the test stops here before null
    // could be dereferenced.
    ASSERT_NE(Handler().GetCurrentSkinConfig(), nullptr);
    EXPECT_EQ(Handler().GetCurrentSkinConfig()->GUID, Default);
}

TEST_F(WeaponSkinsTest, RequirementsNeedEveryFlagAndVideosCountOnlyAtTheExactAmount) {
    struct Case {
        RequirementSkin requirement;
        int kills;
        int videos;
        bool completed;
    };
    // Kills complete from the amount upwards, while videos must match it: 3 of 3 completes and 4
    // does not. With 50 kills, the value 6 still waits at 2 videos and completes at 3. Currency
    // and None do not complete, however high the counts.
    const Case cases[] = {
        {RequirementSkin::Kill, 49, 0, false},
        {RequirementSkin::Kill, 50, 0, true},
        {RequirementSkin::Rv, 0, 2, false},
        {RequirementSkin::Rv, 0, 3, true},
        {RequirementSkin::Rv, 0, 4, false},
        {static_cast<RequirementSkin>(6), 50, 2, false},
        {static_cast<RequirementSkin>(6), 50, 3, true},
        {RequirementSkin::Currency, 500, 3, false},
        {RequirementSkin::None, 500, 3, false},
    };
    // A copy, so changing its requirement and amounts leaves the card's own config as it was.
    CardSkinConfig skin = Skin(Arctic);
    skin.killAmount = 50;
    skin.RVAmount = 3;
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: requirement 6 with 50 kills and
        // 3 videos gives 6503.
        SCOPED_TRACE(static_cast<int>(c.requirement) * 1000 + c.kills * 10 + c.videos);
        skin.requirement = c.requirement;
        Record("ciws").totalKillsAmount = c.kills;
        // Videos are stored by the position of the skin, and this one is third in the list.
        Saved().skinsWatchedRVAmounts = {0, 0, c.videos};
        EXPECT_EQ(Handler().IsSkinRequirementCompleted(skin), c.completed);
    }
}

TEST_F(WeaponSkinsTest, KillsInABattleUnlockTheSkinOnceWithTheBannerAndTheNewMarkAtTheNextListOpening) {
    // Decides how an unlock is announced: in a battle by the banner event, with the reveal held
    // back.
    flow.battling = true;
    std::vector<std::string> banners;
    // The returned subscription is kept in a variable so that the listener stays connected for the
    // whole test.
    engine::Subscription banner =
        manager->OnSkinUnlockedInBattle.Subscribe([&](const std::string& icon) { banners.push_back(icon); });
    Kill(49);
    EXPECT_FALSE(Handler().IsSkinUnlocked(Skin(Desert)));
    Kill(1);
    EXPECT_EQ(Saved().unlockedSkins, (std::vector<std::string>{Default, Desert}));
    EXPECT_EQ(banners, std::vector<std::string>{"skin_type_desert"});
    EXPECT_FALSE(manager->cardUnlockAnimationInProcess); // the reveal waits for home
    // Five kills beyond the amount must neither unlock the skin a second time nor show the banner
    // again.
    Kill(5);
    EXPECT_EQ(Saved().unlockedSkins.size(), 2u);
    EXPECT_EQ(banners.size(), 1u);

    flow.battling = false;
    manager->OpenCardPopup(Ciws());
    WeaponSkinGridView& grid = *manager->armoryCardPopup->weaponSkinGridView.Get();
    // Stops on a wrong count, because the items are then read by index.
    ASSERT_EQ(grid.Items().size(), 3u);
    EXPECT_FALSE(grid.Items()[0]->newMessageContainer->ActiveSelf());
    EXPECT_TRUE(grid.Items()[1]->newMessageContainer->ActiveSelf());
    EXPECT_TRUE(grid.Items()[0]->IsSelected());
    EXPECT_TRUE(grid.Items()[2]->LockContainer->ActiveSelf());
    manager->CloseCardPopup();
    // Lets the popup finish closing before it is opened again. The first opening has used up the
    // mark for the new skin.
    Step(30);
    manager->OpenCardPopup(Ciws());
    EXPECT_FALSE(grid.Items()[1]->newMessageContainer->ActiveSelf()); // shown once
}

TEST_F(WeaponSkinsTest, OutsideABattleAnUnlockStartsTheRevealAtOnce) {
    // Unlocks without looking at the requirement. Since the reveal starts at once, the skin does
    // not also get the mark as new.
    Handler().UnlockSkin(Skin(Arctic));
    EXPECT_TRUE(manager->cardUnlockAnimationInProcess);
    EXPECT_FALSE(Handler().IsNewUnlockedSkin(Skin(Arctic)));
}

TEST_F(WeaponSkinsTest, EquippingFromThePopupWearsTheSkinOnTheCardIconsAndTiles) {
    Handler().UnlockSkin(Skin(Desert));
    manager->OpenCardPopup(Ciws());
    WeaponSkinGridView& grid = *manager->armoryCardPopup->weaponSkinGridView.Get();
    // Clicking a tile opens the skin's own popup above the list; the skin is put on only by the
    // equip button in it.
    grid.Items()[1]->OnClick();
    ASSERT_TRUE(Popup().IsOpen());
    EXPECT_TRUE(Popup().equipButton->Interactable());
    Popup().OnEquipBtnClick();
    EXPECT_EQ(Saved().equipedSkin, Desert);
    // One equip has to reach the card's icon, the icon in the open card popup and the selection in
    // the list, without any of them being reopened.
    EXPECT_EQ(Ciws().iconsImg.front()->Sprite(), "card_ciws_desert");
    EXPECT_EQ(manager->armoryCardPopup->iconImg->Sprite(), "card_ciws_desert");
    EXPECT_TRUE(grid.Items()[1]->IsSelected());
    EXPECT_FALSE(grid.Items()[0]->IsSelected());
    // The tolerance of 0.001 is smaller than one colour step of 1/255, about 0.004, so only a
    // green of 192 passes.
    EXPECT_NEAR(grid.Items()[1]->frameImage->GetColor().g, 192 / 255.0f, 1e-3);

    // A locked skin's popup cannot equip it.
    grid.Items()[2]->OnClick();
    EXPECT_FALSE(Popup().equipButton->Interactable());
    EXPECT_TRUE(Popup().lockBlock->ActiveSelf());
    // Calls the handler directly, past the disabled button, so the handler itself has to refuse a
    // locked skin.
    Popup().OnEquipBtnClick();
    EXPECT_EQ(Saved().equipedSkin, Desert);
}

TEST_F(WeaponSkinsTest, WithSkinsOffEveryCardWearsItsFirstSkinAndShowsTheCardIcon) {
    Saved().equipedSkin = Desert;
    // Switched off after the build, so the handler has to consult the switch on each call and let
    // it outweigh the saved choice.
    ArmoryRemoteSettings::config.cardSkinsAvailable = false;
    EXPECT_EQ(Handler().GetCurrentSkinConfig()->GUID, Default);
    Ciws().SetIcon();
    EXPECT_EQ(Ciws().iconsImg.front()->Sprite(), "card_ciws");
    // With skins off a destroyed enemy is not counted either, so no progress builds up in the
    // meantime.
    const int kills = Record("ciws").totalKillsAmount;
    Kill(3);
    EXPECT_EQ(Record("ciws").totalKillsAmount, kills);
}

TEST_F(WeaponSkinsTest, ARewardedVideoCountsForTheSkinAndTheLastOneUnlocksItAndDisablesTheButton) {
    Popup().OpenPopup(Ciws(), Skin(Arctic));
    EXPECT_TRUE(Popup().rvBlock->ActiveSelf());
    EXPECT_FALSE(Popup().killBlock->ActiveSelf());
    // A skipped video must leave the count at 0, so only videos watched to the end lead to the
    // unlock.
    sdk.SetRewardedVideoOutcome(engine::AdOutcome::Skipped);
    Popup().WatchRV();
    Step(5);
    EXPECT_EQ(Saved().skinsWatchedRVAmounts[2], 0);
    sdk.SetRewardedVideoOutcome(engine::AdOutcome::Completed);
    // Three completed videos reach the needed amount exactly, and the last one unlocks the skin
    // without any further call.
    for (int i = 0; i < 3; ++i) {
        Popup().WatchRV();
        Step(5);
    }
    EXPECT_EQ(Saved().skinsWatchedRVAmounts[2], 3);
    EXPECT_TRUE(Handler().IsSkinUnlocked(Skin(Arctic)));
    EXPECT_FALSE(Popup().watchButton->Interactable());
    EXPECT_EQ(Popup().rvCountText->GetText(), "Completed!");
    EXPECT_FALSE(Popup().videoIcon->ActiveSelf());
    EXPECT_EQ(AdPlacements().back(), "WeaponSkinItem");

    sdk.SetRewardedVideoAvailable(false);
    Popup().WatchRV();
    Step(5);
    // Without a video to show, the request changes nothing and the count stays at 3.
    EXPECT_EQ(Saved().skinsWatchedRVAmounts[2], 3);
}

TEST_F(WeaponSkinsTest, TheDebugEditBlockActsOnlyInDebugModeAndIgnoresTextThatIsNoNumber) {
    Popup().OpenPopup(Ciws(), Skin(Arctic));
    // Debug mode is still off, so all of these calls must leave the record alone even though their
    // values are valid.
    Popup().OnRVValueChange("2");
    Popup().OnKillValueChange("40");
    Popup().UnlockSkinWithDebug();
    EXPECT_EQ(Saved().skinsWatchedRVAmounts[2], 0);
    EXPECT_EQ(Record("ciws").totalKillsAmount, 0);
    EXPECT_FALSE(Handler().IsSkinUnlocked(Skin(Arctic)));
    Popup().OpenEditContainer();
    EXPECT_FALSE(Popup().debugEditContainer->ActiveSelf());

    data->DebugData().DebugMode = true;
    // The whole text has to be a number that fits: empty text, letters, a trailing letter, an
    // exponent and a value too large for an int are all ignored, not cut down to a part that
    // parses.
    for (const char* bad : {"", "abc", "2x", "1e3", "99999999999999999999"}) {
        SCOPED_TRACE(bad);
        Popup().OnRVValueChange(bad);
        Popup().OnKillValueChange(bad);
        EXPECT_EQ(Saved().skinsWatchedRVAmounts[2], 0);
        EXPECT_EQ(Record("ciws").totalKillsAmount, 0);
    }
    // Spaces around the number are accepted, and 9 is lowered to the 3 this skin needs. That
    // matters because a video requirement is met only at the exact amount.
    Popup().OnRVValueChange(" 9 ");
    EXPECT_EQ(Saved().skinsWatchedRVAmounts[2], 3); // clamped to the skin's amount, which unlocks it
    EXPECT_TRUE(Handler().IsSkinUnlocked(Skin(Arctic)));
    Popup().OpenPopup(Ciws(), Skin(Desert));
    // Entering the kills has to run the same unlock check, so the skin opens without a single
    // enemy destroyed.
    Popup().OnKillValueChange("50");
    EXPECT_EQ(Record("ciws").totalKillsAmount, 50);
    EXPECT_TRUE(Handler().IsSkinUnlocked(Skin(Desert)));
}

TEST_F(WeaponSkinsTest, TheKillBlockShowsTheCountUntilTheAmountAndThenCompleted) {
    Record("ciws").totalKillsAmount = 20;
    Popup().OpenPopup(Ciws(), Skin(Desert));
    Step(2);
    EXPECT_EQ(Popup().killTitle->GetText(), "Kill 50 Units");
    EXPECT_EQ(Popup().killText->GetText(), "20/50");
    // 20 of 50 kills fill the slider to 0.4.
    EXPECT_FLOAT_EQ(Popup().killSlider->Value(), 0.4f);
    Record("ciws").totalKillsAmount = 80;
    // The record was changed directly, so the popup is opened again to read it. At 80 of 50 the
    // slider stops at 1 and does not go to 1.6.
    Popup().OpenPopup(Ciws(), Skin(Desert));
    Step(2);
    EXPECT_EQ(Popup().killText->GetText(), "Completed!");
    EXPECT_FLOAT_EQ(Popup().killSlider->Value(), 1.0f);
}

TEST_F(WeaponSkinsTest, AHandlerWithoutACardIsAnError) {
    engine::SceneObject& object = TestScene().CreateObject("Lonely");
    WeaponSkinHandler& lonely = object.AddComponent<WeaponSkinHandler>();
    // A missing card is an error in the setup and throws, unlike a card that merely has no skins,
    // which gives null.
    EXPECT_THROW(lonely.GetCurrentSkinConfig(), GameLogicException);
}
