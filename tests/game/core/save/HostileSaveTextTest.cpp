// The saved-game loader and the remote configuration loader fed hostile texts: each is an error
// or a valid load, never a crash, a damaged save is always kept, and the game goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/json/Json.h"
#include "engine/json/JsonSerializer.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/PrefsKeys.h"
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
#include "game/records/SmallRecords.h"
#include "tests/game/core/save/LateGameSave.h"
#include "tests/game/core/save/SaveTestSupport.h"

using engine::Json;
using engine::LogLevel;

namespace {

std::string Nested(std::size_t levels, const std::string& open, const std::string& close,
                   const std::string& core) {
    std::string text;
    text.reserve(levels * (open.size() + close.size()) + core.size());
    for (std::size_t i = 0; i < levels; ++i)
        text += open;
    text += core;
    for (std::size_t i = 0; i < levels; ++i)
        text += close;
    return text;
}

// Values of every JSON type, put in place of whatever a real save holds.
const std::vector<Json>& WrongTypes() {
    static const std::vector<Json> values = {Json(nullptr),
                                             Json(true),
                                             Json(0),
                                             Json(-1),
                                             Json(4294967296LL),
                                             Json(2.5),
                                             Json("text"),
                                             Json::array(),
                                             Json::object(),
                                             Json::array({1, "a", nullptr}),
                                             Json::object({{"a", 1}}),
                                             Json(-1e300),
                                             Json("\xff\xfe")};
    return values;
}

// A JSON pointer to every value in the tree, the root included, with its depth.
void CollectPointers(const Json& value, const Json::json_pointer& at, std::size_t depth,
                     std::vector<std::pair<Json::json_pointer, std::size_t>>& out) {
    out.emplace_back(at, depth);
    if (value.is_object())
        for (const auto& [key, member] : value.items())
            CollectPointers(member, at / key, depth + 1, out);
    else if (value.is_array())
        for (std::size_t i = 0; i < value.size(); ++i)
            CollectPointers(value[i], at / i, depth + 1, out);
}

// `text` with a value of the wrong type put at each place of its tree in turn: every kind at
// the places down to `everyKindToDepth`, one kind at each deeper place, the kinds taking turns,
// so that each depth still meets each kind.
std::vector<std::string> WithWrongTypesEverywhere(const std::string& text, std::size_t everyKindToDepth) {
    const Json tree = Json::parse(text);
    std::vector<std::pair<Json::json_pointer, std::size_t>> places;
    CollectPointers(tree, Json::json_pointer(), 0, places);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t k = 0; k < WrongTypes().size(); ++k) {
            if (places[i].second > everyKindToDepth && k != i % WrongTypes().size()) continue;
            Json changed = tree;
            changed[places[i].first] = WrongTypes()[k];
            texts.push_back(changed.dump(-1, ' ', false, Json::error_handler_t::replace));
        }
    }
    return texts;
}

// `text` cut at about `count` lengths spread over it, and at each of the first and last few.
std::vector<std::string> Truncations(const std::string& text, std::size_t count) {
    std::vector<std::string> cut;
    for (std::size_t length = 0; length < 24 && length < text.size(); ++length)
        cut.push_back(text.substr(0, length));
    for (std::size_t i = 1; i < count; ++i)
        cut.push_back(text.substr(0, text.size() * i / count));
    for (std::size_t back = 1; back < 24 && back < text.size(); ++back)
        cut.push_back(text.substr(0, text.size() - back));
    return cut;
}

// Texts no record reader can rely on: deep nesting, numbers past every range, broken UTF-8,
// NUL bytes, structures of the wrong shape.
std::vector<std::string> HostileTexts() {
    std::vector<std::string> texts = {
        "",
        " \n\t ",
        "{}",
        "[]",
        "null",
        "\"text\"",
        "\xef\xbb\xbf{}",
        Nested(100000, R"({"armoryData":)", "}", "{}"),
        Nested(300000, R"({"x":)", "}", "1"),
        Nested(300000, "[", "]", ""),
        Nested(150000, R"({"a":[)", "]}", "{}"),
        Nested(engine::MaxJsonDepth, R"({"unknown":)", R"(,"b":2})", "1"),
        Nested(100000, "[", "", ""), // never closed
        R"({"coinsAmount":1e400})",
        R"({"coinsAmount":-1e400})",
        R"({"coinsAmount":99999999999999999999999999999})",
        R"({"coinsAmount":-9223372036854775809})",
        R"({"coinsAmount":18446744073709551616})",
        R"({"coinsAmount":1e-400})",
        R"({"coinsAmount":1.7976931348623157e308,"goldAmount":-2147483649})",
        R"({"resources":{"oil":1e39,"metal":-3.5e38,"energy":1e308}})",
        R"({"ChosenGraphicsTierIndex":2147483648,"benchmarksAmount":-2147483649})",
        "{\"username\":\"\xff\xfe\"}",
        "{\"username\":\"\xc0\x80\"}",
        "{\"username\":\"\xed\xa0\x80\"}",
        "{\"username\":\"\xe2\x82\"}",
        R"({"username":"\ud800"})",
        R"({"username":"\udc00\ud800"})",
        "{\"\xff\":1,\"coinsAmount\":3}",
        std::string("{\"coinsAmount\":5}\0{\"coinsAmount\":6}", 33),
        std::string("{\"username\":\"a\0b\"}", 18),
        std::string("\0", 1),
        R"({"coinsAmount":1,"coinsAmount":"two"})",
        R"({"armoryData":[],"shopData":7,"skillData":"x","fortuneWheelData":null,"dailyRewardsData":true})",
        R"({"armoryData":{"TemporaryEquippedArmoryCardInfos":{"a":1}}})",
        R"({"armoryData":{"TemporaryEquippedArmoryCardInfos":[null,[],{},7]}})",
        R"({"armoryData":{"ciws_data":{"skinData":{"unlockedSkins":[1e400]}}}})",
        R"({"armoryData":{"ciws_data":{"skinData":{"unlockedSkins":"all"}}}})",
        R"({"buildings":{"commandCenter_data":[]},"quests":{"1":"x"}})",
        R"({"players":[{"name":null,"score":"x"},7,[]]})",
    };
    return texts;
}

} // namespace

class HostileSaveText : public SaveTest {
protected:
    HostileSaveText() { engine::Application::SetVersion("7.0.1"); }

    struct Loader {
        std::string key;
        std::function<void(DataManager&)> load;
        bool reloads = true; // loads again on every call; otherwise only a new run reads it again
    };
    static std::vector<Loader> Loaders() {
        return {
            {"game_data", [](DataManager& d) { (void)d.LoadGameData(); }},
            {"strategy_data", [](DataManager& d) { (void)d.LoadStrategyData(); }},
            {"leaderboard_cache", [](DataManager& d) { (void)d.LoadLeaderboardCache(); }},
            {"quality_data", [](DataManager& d) { (void)d.QualityData(); }, false},
            {"debug_data", [](DataManager& d) { (void)d.DebugData(); }, false},
            {"version_cache_data7.0.1", [](DataManager& d) { (void)d.VersionCacheData(); }, false},
        };
    }

    // Loads `text` from under the key as a new run does; the text must still be in the store,
    // under its key or under a backup of it.
    void LoadAndCheck(const Loader& loader, const std::string& text) {
        ASSERT_TRUE(prefs.DeleteAll().Ok());
        ASSERT_TRUE(prefs.SetString(loader.key, text).Ok());
        DataManager& data = loader.reloads ? Manager() : Restart();
        ASSERT_NO_THROW(loader.load(data));
        bool kept = Stored(loader.key) == text;
        for (int n = 1; !kept && prefs.HasKey(PrefsKeys::CorruptKey(loader.key, n)); ++n)
            kept = Stored(PrefsKeys::CorruptKey(loader.key, n)) == text;
        ASSERT_TRUE(kept) << "the stored text was lost";
        ++loads;
    }

    int loads = 0;
};

TEST_F(HostileSaveText, EveryTextIsAnErrorOrALoadAndADamagedSaveIsAlwaysKept) {
    for (const Loader& loader : Loaders()) {
        SCOPED_TRACE(loader.key);
        for (const std::string& text : HostileTexts()) {
            SCOPED_TRACE(Json(text.substr(0, 80)).dump(-1, ' ', true, Json::error_handler_t::replace));
            LoadAndCheck(loader, text);
        }
    }
    // The game goes on from what it loaded: it saves, and the next run loads that cleanly.
    ASSERT_TRUE(prefs.SetString(PrefsKeys::GAME_DATA, Nested(300000, "[", "]", "")).Ok());
    DataManager& data = Restart();
    EXPECT_TRUE(data.LoadGameData());
    data.UpdateCoinsAmount(5);
    logCapture.Clear();
    DataManager& next = Restart();
    EXPECT_FALSE(next.LoadGameData());
    EXPECT_EQ(next.GetCoinsAmount(), DataManager::FirstSaveCoins + 5);
    EXPECT_EQ(logCapture.Count(LogLevel::Error), 0);
}

// One real record each: a late-game player's saves and the small records.
class HostileRealSaveText : public HostileSaveText, public ::testing::WithParamInterface<std::size_t> {
protected:
    struct Save {
        std::string key;
        std::string text;
    };
    static Save RealSave(std::size_t index) {
        switch (index) {
        case 0:
            return {"game_data", engine::ToJsonText(late_game::FullGameData())};
        case 1:
            return {"strategy_data", engine::ToJsonText(late_game::FullStrategyData())};
        case 2:
            return {"leaderboard_cache", engine::ToJsonText(late_game::FullLeaderboardCache())};
        case 3:
            return {"quality_data", engine::ToJsonText(QualityData{3})};
        default:
            return {"version_cache_data7.0.1", engine::ToJsonText(VersionCacheData{2, 5})};
        }
    }
};

TEST_P(HostileRealSaveText, CutAtAnyLengthOrWithWrongTypesAnywhereItIsKept) {
    const Save save = RealSave(GetParam());
    const std::vector<Loader> loaders = Loaders();
    const Loader* loader = nullptr;
    for (const Loader& candidate : loaders)
        if (candidate.key == save.key) loader = &candidate;
    ASSERT_NE(loader, nullptr);
    for (const std::string& cut : Truncations(save.text, 100)) {
        SCOPED_TRACE(engine::Str("cut at ", cut.size(), " of ", save.text.size()));
        LoadAndCheck(*loader, cut);
    }
    for (const std::string& text : WithWrongTypesEverywhere(save.text, 1)) {
        SCOPED_TRACE(text.substr(0, 120));
        LoadAndCheck(*loader, text);
    }
    EXPECT_GT(loads, 40);
}

INSTANTIATE_TEST_SUITE_P(EveryRecord, HostileRealSaveText, ::testing::Range<std::size_t>(0, 5));

using namespace Brevanta;

class HostileRemoteConfig : public GameTest {
protected:
    ~HostileRemoteConfig() override {
        EXPECT_TRUE(sdk.LoadRemoteConfigText("{}").Ok());
        InitAllGroups();
    }
    static void InitAllGroups() {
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
};

TEST_F(HostileRemoteConfig, EveryTextIsAnErrorOrAValidLoadAndTheGroupsStayUsable) {
    std::ifstream in(std::string(FLAK_ASSETS_DIR) + "/remote-config.json");
    ASSERT_TRUE(in) << "assets/remote-config.json is missing";
    const std::string bundled{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::string> texts = HostileTexts();
    for (std::string& text : Truncations(bundled, 100))
        texts.push_back(std::move(text));
    for (std::string& text : WithWrongTypesEverywhere(bundled, 2))
        texts.push_back(std::move(text));
    int refused = 0;
    for (const std::string& text : texts) {
        SCOPED_TRACE(Json(text.substr(0, 80)).dump(-1, ' ', true, Json::error_handler_t::replace));
        ASSERT_TRUE(sdk.LoadRemoteConfigText("{}").Ok());
        engine::Status loaded = engine::Status::Success();
        ASSERT_NO_THROW(loaded = sdk.LoadRemoteConfigText(text));
        if (!loaded) {
            ++refused;
            EXPECT_FALSE(loaded.ErrorMessage().empty());
        }
        ASSERT_NO_THROW(InitAllGroups());
        // Whatever was served, each group holds a record the game can read back.
        EXPECT_NO_THROW((void)engine::ToJsonText(Monetization::AdRemoteSettings::config));
        EXPECT_NO_THROW((void)engine::ToJsonText(Strategy::StrategySettings::config));
    }
    EXPECT_GT(refused, 0);
    logCapture.Clear(); // wrong values are logged as warnings by design
}
