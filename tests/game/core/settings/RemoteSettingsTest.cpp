/*
 * Serves remote configuration text through the fixture's SDK and checks what ends up in the static
 * config records of ten settings groups. Data takes one path: the SDK parses the text, each
 * group's Init reads its own item from it, and the tests look at the records. Init has to run
 * after each load, because a load alone is not expected to show in the records. The records are
 * static and outlive a test, so the fixture puts them back to their defaults when it goes. A
 * refused value shows up as a default left in place plus one logged warning.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/json/JsonSerializer.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/BoostersRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/core/settings/LeaderboardRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/settings/ShopRemoteSettings.h"
#include "game/core/settings/SkillsRemoteSettings.h"
#include "game/core/settings/StrategySettings.h"
#include "tests/game/support/GameTest.h"

using namespace Brevanta;

namespace {

// Brings each record in line with the configuration the SDK holds at this moment. Fields the
// configuration lacks go back to their defaults, which is what lets the fixture clean up by
// serving an empty object. A group left out here would keep stale values from one test to the
// next.
void InitAllGroups() {
    Base::BaseRemoteSettings::Init();
    Monetization::AdRemoteSettings::Init();
    Armory::ArmoryRemoteSettings::Init();
    Skills::SkillsRemoteSettings::Init();
    Armory::BoostersRemoteSettings::Init();
    BattleGameplay::LevelRemoteSettings::Init();
    Shop::ShopRemoteSettings::Init();
    CardSystem::CardSystemRemoteSettings::Init();
    Leaderboard::LeaderboardRemoteSettings::Init();
    Strategy::StrategySettings::Init();
}

// Every group's record as JSON, keyed like the remote configuration.
engine::Json AllConfigsAsJson() {
    // The keys have to match the item names in the remote configuration letter for letter, since
    // the test of the bundled file compares this whole object with the parsed file. A new group
    // needs a line here as well as in InitAllGroups, or that comparison fails as soon as the file
    // lists it.
    engine::Json all = engine::Json::object();
    all["BaseRemoteSettings"] = engine::ToJson(Base::BaseRemoteSettings::config);
    all["AdRemoteSettings"] = engine::ToJson(Monetization::AdRemoteSettings::config);
    all["ArmoryRemoteSettings"] = engine::ToJson(Armory::ArmoryRemoteSettings::config);
    all["SkillsRemoteSettings"] = engine::ToJson(Skills::SkillsRemoteSettings::config);
    all["BoostersRemoteSettings"] = engine::ToJson(Armory::BoostersRemoteSettings::config);
    all["LevelRemoteSettings"] = engine::ToJson(BattleGameplay::LevelRemoteSettings::config);
    all["ShopRemoteSettings"] = engine::ToJson(Shop::ShopRemoteSettings::config);
    all["CardSystemRemoteSettings"] = engine::ToJson(CardSystem::CardSystemRemoteSettings::config);
    all["LeaderboardRemoteSettings"] = engine::ToJson(Leaderboard::LeaderboardRemoteSettings::config);
    all["StrategySettings"] = engine::ToJson(Strategy::StrategySettings::config);
    return all;
}

// Surrounds each test with defaults on both sides: the constructor initialises the groups before
// the body runs and the destructor does so again after it, even when an assertion ended the body
// early.
class RemoteSettings : public GameTest {
protected:
    RemoteSettings() { InitAllGroups(); } // the fixture's SDK has no items: every group at its defaults
    ~RemoteSettings() override {
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which GoogleTest
        // does not allow in a destructor, and it would also skip the InitAllGroups below.
        EXPECT_TRUE(sdk.LoadRemoteConfigText("{}").Ok());
        InitAllGroups(); // no test leaves remote values behind in the static records
    }

    // Loads first and initialises second, since Init reads what the SDK holds. Text the SDK
    // refuses ends only this helper, not the calling test: the failure is recorded, the records
    // keep their former values and the caller's next checks still run.
    void Serve(std::string_view text) {
        ASSERT_TRUE(sdk.LoadRemoteConfigText(text).Ok());
        InitAllGroups();
    }
};

} // namespace

TEST_F(RemoteSettings, WithoutRemoteItemsEveryGroupHasItsDefaults) {
    // The constructor has initialised the groups from an SDK without items. This goes through the
    // loader as well, with a valid configuration that simply has no items, and must give the same
    // result.
    Serve("{}");
    const auto& base = Base::BaseRemoteSettings::config;
    EXPECT_FALSE(base.baseSystemAvailable);
    EXPECT_EQ(base.lootAmountPerLevel, 50);
    EXPECT_EQ(base.lootSetup1MaxBase, 5);
    EXPECT_TRUE(base.requiredLootSetup1.empty());
    EXPECT_TRUE(base.requiredLootSetup2.empty());
    EXPECT_FALSE(base.setup2Available);
    EXPECT_FLOAT_EQ(base.lootBuildSpeed, 1.0f);

    EXPECT_EQ(Monetization::AdRemoteSettings::config.firstFSLevel, 5);
    EXPECT_EQ(Monetization::AdRemoteSettings::config.fSOrder, Monetization::FSOrder::WinscreenContinuegameFS);

    const auto& armory = Armory::ArmoryRemoteSettings::config;
    EXPECT_EQ(armory.armoryWeaponsShowUpTypeInt, 1);
    // The list holds copies of the flags, so a failure here reports that one of them is on but not
    // which one.
    for (bool flag :
         {armory.consumableMissiles, armory.missilesAvailable, armory.dronesAvailable,
          armory.helpersAvailable, armory.cardUpgradeFromMap, armory.rvUnlockModeAvailable,
          armory.rvTryModeAvailable, armory.cardSkinsAvailable, armory.premiumCurrencyPurchaseAvailable})
        EXPECT_FALSE(flag);

    EXPECT_FALSE(Skills::SkillsRemoteSettings::config.skillsAvailable);
    EXPECT_FALSE(Armory::BoostersRemoteSettings::config.boostersAvailable);

    const auto& level = BattleGameplay::LevelRemoteSettings::config;
    for (bool flag : {level.bossLevelsAvailable, level.newLevels1Available, level.newBossLevelsAvailable,
                      level.newEnvironmentsAvailable, level.levelEndMultiplyerSliderAvailable,
                      level.duelBattlesAvailable, level.pvpModeAvailable})
        EXPECT_FALSE(flag);
    EXPECT_EQ(level.pvpDuelOrder, 0);

    const auto& shop = Shop::ShopRemoteSettings::config;
    EXPECT_FALSE(shop.coinsInAppsAvailable || shop.fortuneWheelAvailable || shop.dailyRewardsAvailable);
    EXPECT_FALSE(CardSystem::CardSystemRemoteSettings::config.cardSystemAvailable);
    EXPECT_FLOAT_EQ(CardSystem::CardSystemRemoteSettings::config.rewardedCardsAmountMultiplier, 1.0f);
    EXPECT_FALSE(Leaderboard::LeaderboardRemoteSettings::config.leaderboardWithStars);

    const auto& strategy = Strategy::StrategySettings::config;
    EXPECT_FALSE(strategy.isStrategyModeAvailable);
    EXPECT_EQ(strategy.onboardingType, Strategy::OnboardingType::DefenceFirst);
    EXPECT_FALSE(strategy.isLongStoryline || strategy.enemyAttackModeActive || strategy.interstitialsActive);
    // A group without an item is a normal case and must not be logged as a problem.
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Warning), 0);
}

TEST_F(RemoteSettings, ServedValuesReachTheirGroupAndAMissingGroupKeepsItsDefaults) {
    // The two enum fields are served in different forms, fSOrder as the number 1 and
    // onboardingType as the name IslandFirst, and both must be understood.
    Serve(R"({"LevelRemoteSettings": {"duelBattlesAvailable": true, "pvpDuelOrder": 1},
              "AdRemoteSettings": {"fSOrder": 1, "firstFSLevel": 3},
              "BaseRemoteSettings": {"requiredLootSetup1": [10, 20, 30], "lootBuildSpeed": 2.5},
              "StrategySettings": {"onboardingType": "IslandFirst", "isStrategyModeAvailable": true}})");
    EXPECT_TRUE(BattleGameplay::LevelRemoteSettings::config.duelBattlesAvailable);
    EXPECT_FALSE(BattleGameplay::LevelRemoteSettings::config.pvpModeAvailable); // not served
    EXPECT_EQ(BattleGameplay::LevelRemoteSettings::config.pvpDuelOrder, 1);
    EXPECT_EQ(Monetization::AdRemoteSettings::config.fSOrder, Monetization::FSOrder::FsWinscreen);
    // Read through GetConfig where the line above reads the record itself, so both ways have to
    // show the served values.
    EXPECT_EQ(Monetization::AdRemoteSettings::GetConfig().firstFSLevel, 3);
    // The default list is empty, so the three numbers can only come from the served text, and
    // their order counts.
    EXPECT_EQ(Base::BaseRemoteSettings::config.requiredLootSetup1, (std::vector<int>{10, 20, 30}));
    EXPECT_FLOAT_EQ(Base::BaseRemoteSettings::config.lootBuildSpeed, 2.5f);
    // The base group was served, but without this field: an item overrides field by field and does
    // not replace the record as a whole.
    EXPECT_EQ(Base::BaseRemoteSettings::config.lootAmountPerLevel, 50);
    EXPECT_EQ(Strategy::StrategySettings::config.onboardingType, Strategy::OnboardingType::IslandFirst);
    EXPECT_TRUE(Strategy::StrategySettings::config.isStrategyModeAvailable);
    // Groups the configuration lacks stay as their constructors made them.
    EXPECT_EQ(Armory::ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt, 1);
    EXPECT_FALSE(Shop::ShopRemoteSettings::config.dailyRewardsAvailable);
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Warning), 0);
}

TEST_F(RemoteSettings, ValuesOfTheWrongTypeKeepTheirDefaultsWithAWarningEach) {
    // One faulty configuration each. The fault is either a field of the wrong type, where the
    // warning names item and field, or an item that is no object at all, where there is no field
    // to name.
    struct Case {
        const char* config;
        const char* warning; // part of the log line naming the item and the field
    };
    // Nothing is converted to make it fit: 7.5 is not cut to 7, the number 1 is not taken as true,
    // and [1, "two", 3] is refused whole instead of becoming [1, 3]. Enum values are refused when
    // the number is out of range (2 and -1 for fSOrder), the name is unknown or the value is a
    // boolean. 99999999999 is a whole number but lies above 2147483647, the largest 32-bit int.
    const Case cases[] = {
        {R"({"BaseRemoteSettings": {"lootAmountPerLevel": "many"}})",
         "BaseRemoteSettings, field lootAmountPerLevel"},
        {R"({"BaseRemoteSettings": {"lootAmountPerLevel": 7.5}})",
         "BaseRemoteSettings, field lootAmountPerLevel"},
        {R"({"BaseRemoteSettings": {"baseSystemAvailable": 1}})",
         "BaseRemoteSettings, field baseSystemAvailable"},
        {R"({"BaseRemoteSettings": {"lootBuildSpeed": "fast"}})", "BaseRemoteSettings, field lootBuildSpeed"},
        {R"({"BaseRemoteSettings": {"requiredLootSetup1": [1, "two", 3]}})",
         "BaseRemoteSettings, field requiredLootSetup1"},
        {R"({"BaseRemoteSettings": {"requiredLootSetup2": 4}})",
         "BaseRemoteSettings, field requiredLootSetup2"},
        {R"({"BaseRemoteSettings": [true, 50]})", "remote item BaseRemoteSettings: expected object"},
        {R"({"AdRemoteSettings": {"fSOrder": 2}})", "AdRemoteSettings, field fSOrder"},
        {R"({"AdRemoteSettings": {"fSOrder": -1}})", "AdRemoteSettings, field fSOrder"},
        {R"({"AdRemoteSettings": {"fSOrder": "Sometimes"}})", "AdRemoteSettings, field fSOrder"},
        {R"({"AdRemoteSettings": {"fSOrder": true}})", "AdRemoteSettings, field fSOrder"},
        {R"({"StrategySettings": {"onboardingType": 5}})", "StrategySettings, field onboardingType"},
        {R"({"ArmoryRemoteSettings": {"armoryWeaponsShowUpTypeInt": 99999999999}})",
         "ArmoryRemoteSettings, field armoryWeaponsShowUpTypeInt"},
        {R"({"ShopRemoteSettings": "on"})", "remote item ShopRemoteSettings: expected object"},
    };
    // Taken before the first case, while the constructor's defaults are still in the records.
    const engine::Json defaults = AllConfigsAsJson();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        // Each case starts with an empty log, otherwise the count of one below would add up over
        // the cases.
        logCapture.Clear();
        Serve(c.config);
        // Compares all groups and not just the faulty one, so a bad item may not disturb its
        // neighbours either.
        EXPECT_EQ(AllConfigsAsJson(), defaults);
        EXPECT_EQ(logCapture.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, c.warning));
    }
}

TEST_F(RemoteSettings, AGoodFieldBesideABadOneIsStillApplied) {
    // The bad field comes first in the text, so reading must go on after it. The served 0 differs
    // from the default 1 of armoryWeaponsShowUpTypeInt, which shows that the value was really
    // applied.
    Serve(R"({"ArmoryRemoteSettings": {"missilesAvailable": "yes", "dronesAvailable": true,
                                       "armoryWeaponsShowUpTypeInt": 0}})");
    EXPECT_FALSE(Armory::ArmoryRemoteSettings::config.missilesAvailable);
    EXPECT_TRUE(Armory::ArmoryRemoteSettings::config.dronesAvailable);
    EXPECT_EQ(Armory::ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt, 0);
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Warning), 1);
}

// The bundled configuration documents every group and field, and switches nothing on that
// is not built yet: served as it is, it leaves every group at its defaults.
TEST_F(RemoteSettings, BundledConfigurationListsEveryFieldAtItsDefault) {
    std::ifstream in(std::string(FLAK_ASSETS_DIR) + "/remote-config.json");
    ASSERT_TRUE(in) << "assets/remote-config.json is missing";
    // Reads the file to its end with whitespace and line breaks kept, because the same text is
    // parsed here and later handed to the SDK.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto parsed = engine::ParseJson(text);
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();

    // Still the constructor's defaults, as nothing has been served in this test yet.
    const engine::Json defaults = AllConfigsAsJson();
    // Catches what serving the file cannot: a group or field missing from it would silently fall
    // back to its default, but makes the two objects differ here. A surplus or misspelt key does
    // the same.
    EXPECT_EQ(parsed.Value(), defaults);

    // The other half of the check: the text also has to pass each group's own reading, so a value
    // written in a form that Init refuses would show as a warning.
    Serve(text);
    EXPECT_EQ(AllConfigsAsJson(), defaults);
    EXPECT_EQ(logCapture.Count(engine::LogLevel::Warning), 0);
}
