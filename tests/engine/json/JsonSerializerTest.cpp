/*
 * Declares sample save records and checks how they are written to JSON, read back and reached by
 * field name. A type is mapped by a Fields() list, by custom keys inside that list, by a converter
 * for the whole type, or by a converter attached to one field. Reading starts from the values a
 * record already has and replaces what the text supplies. A bad value in well-formed text becomes
 * a reported problem while the rest still applies, malformed text fails the whole load, and misuse
 * of field names throws std::logic_error.
 */
#include "engine/json/JsonSerializer.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Written to JSON as its number, both as a value and as a map key, so the numbers are part of the
// saved form: bullet is stored as 2.
enum class CardType { gun = 0, missile = 1, bullet = 2 };
enum class TemporaryEquipmentType { Timed = 0, BattleLimited = 1 };

struct SkinData {
    int selectedSkin = -1;
    std::vector<int> unlockedSkins;
    bool operator==(const SkinData&) const = default;
    // The order of this list is the order of the keys in the output. The strings are the saved
    // names, and the record name appears in log and error messages.
    static constexpr auto Fields() {
        return JsonFields<SkinData>("SkinData", Field("selectedSkin", &SkinData::selectedSkin),
                                    Field("unlockedSkins", &SkinData::unlockedSkins));
    }
};

struct CardData {
    bool isEquipped = false;
    bool isUnlocked = false;
    int collectedCardsAmount = 0;
    int currentUpgradeLevel = 0;
    SkinData skinData;
    bool operator==(const CardData&) const = default;
    static constexpr auto Fields() {
        return JsonFields<CardData>("CardData", Field("isEquipped", &CardData::isEquipped),
                                    Field("isUnlocked", &CardData::isUnlocked),
                                    Field("collectedCardsAmount", &CardData::collectedCardsAmount),
                                    Field("currentUpgradeLevel", &CardData::currentUpgradeLevel),
                                    Field("skinData", &CardData::skinData));
    }
};

// A record with its own text form, bound to the type: every list element uses it.
struct Trial {
    std::string cardId;
    std::string previousCardId;
    float startTime = 0;
    float duration = 0;
    int endNumberOfBattles = 0;
    TemporaryEquipmentType type = TemporaryEquipmentType::Timed;
    bool operator==(const Trial&) const = default;
};

} // namespace

// A specialisation cannot be declared inside the unnamed namespace, so that namespace is closed
// before it and reopened after. It also has to come before the first code that converts a Trial.
template <> struct engine::JsonConverter<Trial> {
    // Writes all six keys whatever the type, although Read takes back only those that matter for
    // it.
    static Json Write(const Trial& t) {
        Json out = Json::object();
        out["tempCardId"] = t.cardId;
        out["prevCardId"] = t.previousCardId;
        out["startTime"] = t.startTime;
        out["duration"] = t.duration;
        out["endNumberOfBattles"] = t.endNumberOfBattles;
        out["tempEquipmentType"] = static_cast<int>(t.type);
        return out;
    }
    // The type is read before the rest because it decides which keys count: a timed trial takes
    // its start time and duration, a battle-limited one only its number of battles.
    static void Read(const Json& json, Trial& out, JsonReader& reader) {
        // Starts from a fresh record, so a missing key gives the default and not what out held
        // before. This differs from records with a Fields() list, which keep their current values.
        Trial t;
        int type = 0;
        reader.ReadKey(json, "tempCardId", t.cardId);
        reader.ReadKey(json, "prevCardId", t.previousCardId);
        reader.ReadKey(json, "tempEquipmentType", type);
        // Zero, a missing key and an unreadable type all lead to a timed trial. A stored 2 becomes
        // BattleLimited and would be written back as 1.
        if (type != 0) {
            t.type = TemporaryEquipmentType::BattleLimited;
            reader.ReadKey(json, "endNumberOfBattles", t.endNumberOfBattles);
        } else {
            reader.ReadKey(json, "startTime", t.startTime);
            reader.ReadKey(json, "duration", t.duration);
        }
        out = t;
    }
};

namespace {

// Per-card records kept in an array and written as one "<id>_data" key each.
constexpr std::array<std::string_view, 3> CardIds = {"ciws", "doublegun", "singlerocket"};

struct ArmoryData {
    // The card at index i belongs to CardIds[i], so the order of the ids decides which record a
    // key refers to as well as the order of the card keys.
    std::array<CardData, CardIds.size()> cards;
    int missilesAmount = -1;
    std::vector<Trial> TemporaryEquippedArmoryCardInfos;
    bool operator==(const ArmoryData&) const = default;

    static void WriteCards(const ArmoryData& armory, Json& object) {
        for (std::size_t i = 0; i < CardIds.size(); ++i)
            object[std::string(CardIds[i]) + "_data"] = ToJson(armory.cards[i]);
    }
    // Going through the reader leaves a card unchanged when its key is missing, and puts the key
    // into the path of a problem, as in "armoryData.doublegun_data.currentUpgradeLevel".
    static void ReadCards(ArmoryData& armory, const Json& object, JsonReader& reader) {
        for (std::size_t i = 0; i < CardIds.size(); ++i)
            reader.ReadKey(object, std::string(CardIds[i]) + "_data", armory.cards[i]);
    }
    // Finds the card for a saved key, such as "ciws_data". The 5 is the length of "_data", so the
    // name must be 4 + 5 = 9 characters long and nothing can stand between id and suffix. The bare
    // "ciws" fails on its length.
    static CardData* FindCard(ArmoryData& armory, std::string_view name) {
        for (std::size_t i = 0; i < CardIds.size(); ++i)
            if (name.size() == CardIds[i].size() + 5 && name.starts_with(CardIds[i]) &&
                name.ends_with("_data"))
                return &armory.cards[i];
        // Null means that the name is no card key. A name such as "missilesAmount" can still be
        // one of the declared fields.
        return nullptr;
    }
    // The custom keys stand first in the list, so the cards are written ahead of missilesAmount.
    static constexpr auto Fields() {
        return JsonFields<ArmoryData>(
            "ArmoryData", CustomKeys<ArmoryData, CardData>{&WriteCards, &ReadCards, &FindCard},
            Field("missilesAmount", &ArmoryData::missilesAmount),
            Field("TemporaryEquippedArmoryCardInfos", &ArmoryData::TemporaryEquippedArmoryCardInfos));
    }
};

// A field with its own converter: whole seconds kept as decimal text.
struct SecondsAsText {
    // The value becomes a JSON string: 86400 is written as "86400".
    Json Write(int seconds) const { return std::to_string(seconds); }
    void Read(const Json& json, int& seconds, JsonReader& reader) const {
        // A plain number such as 60 is refused too, because only the text form is accepted.
        if (!json.is_string()) return reader.Problem("expected seconds as text");
        try {
            // std::stoi throws when the text does not begin with a number or the number does not
            // fit an int. The assignment is then skipped and the field keeps its value.
            seconds = std::stoi(json.get<std::string>());
        } catch (const std::exception&) {
            reader.Problem("not a number of seconds");
        }
    }
};

// Several defaults are not zero, such as "YOU", -1 and 1.0, so a test can tell a kept default from
// a member that was merely zeroed.
struct GameData {
    int coinsAmount = 0;
    std::string username = "YOU";
    int duelNumberTotal = -1;
    float volume = 1.0f;
    bool MusicEnabled = false;
    CardType favouriteType = CardType::gun;
    int spinSeconds = 0;
    ArmoryData armoryData;
    CardData spareCard;
    std::vector<CardData> history;
    std::map<std::string, int> counters;
    // JSON keys are text, so the number is written as a string and parsed again on reading. A key
    // such as "one" is reported as a problem.
    std::map<int, SkinData> skinsByLevel;
    std::map<CardType, int> killsByType;
    std::uint64_t bigCounter = 0;
    double precise = 0;
    Json extra;
    bool operator==(const GameData&) const = default;

    static constexpr auto Fields() {
        return JsonFields<GameData>(
            "GameData", Field("coinsAmount", &GameData::coinsAmount), Field("username", &GameData::username),
            Field("duelNumberTotal", &GameData::duelNumberTotal), Field("volume", &GameData::volume),
            Field("MusicEnabled", &GameData::MusicEnabled), Field("favouriteType", &GameData::favouriteType),
            Field("spinSeconds", &GameData::spinSeconds, SecondsAsText{}),
            Field("armoryData", &GameData::armoryData), Field("spareCard", &GameData::spareCard),
            Field("history", &GameData::history), Field("counters", &GameData::counters),
            Field("skinsByLevel", &GameData::skinsByLevel), Field("killsByType", &GameData::killsByType),
            Field("bigCounter", &GameData::bigCounter), Field("precise", &GameData::precise),
            Field("extra", &GameData::extra));
    }
};

// Gives every member of GameData a value other than its default, so a field that is lost on the
// way shows up in a comparison.
GameData FullGame() {
    GameData g;
    g.coinsAmount = 500;
    // The quotes inside the name have to be escaped in the text and restored on reading.
    g.username = "Pilot \"Ace\"";
    g.duelNumberTotal = 3;
    g.volume = 0.35f;
    g.MusicEnabled = true;
    g.favouriteType = CardType::bullet;
    g.spinSeconds = 86400;
    g.armoryData.cards[0].isEquipped = true;
    g.armoryData.cards[2].skinData = {2, {0, 2}};
    g.armoryData.missilesAmount = 4;
    // Each trial sets only the values that its type reads back. A battle-limited trial with a
    // start time would lose it on reading and fail the round trip.
    g.armoryData.TemporaryEquippedArmoryCardInfos = {
        {"doublegun", "ciws", 1000.5f, 60, 0, TemporaryEquipmentType::Timed},
        {"drone1", "", 0, 0, 7, TemporaryEquipmentType::BattleLimited}};
    g.spareCard.currentUpgradeLevel = 9;
    g.history = {CardData{}, CardData{true, true, 3, 1, {1, {1}}}};
    g.counters = {{"b", 2}, {"a", 1}};
    g.skinsByLevel = {{-2, {4, {}}}, {10, {}}};
    g.killsByType = {{CardType::missile, 12}};
    // The largest 64-bit unsigned value, which would be damaged by a detour through a signed
    // integer or a double.
    g.bigCounter = 18446744073709551615ull;
    // No double holds 0.1 exactly, so the text needs enough digits to give back the same double.
    g.precise = 0.1;
    g.extra = Json::parse(R"({"free":[1,"form"]})");
    return g;
}

} // namespace

TEST(JsonSerializer, WritesKeysInDeclarationOrder) {
    GameData g;
    g.coinsAmount = 500;
    // Nothing is left out: defaults, empty lists and maps and the null extra are all written. The
    // keys are not sorted, as username stands before duelNumberTotal, and floats keep a decimal
    // point, as in 1.0.
    const std::string expected =
        R"({"coinsAmount":500,"username":"YOU","duelNumberTotal":-1,"volume":1.0,"MusicEnabled":false,)"
        R"("favouriteType":0,"spinSeconds":"0","armoryData":{)"
        R"("ciws_data":{"isEquipped":false,"isUnlocked":false,"collectedCardsAmount":0,"currentUpgradeLevel":0,"skinData":{"selectedSkin":-1,"unlockedSkins":[]}},)"
        R"("doublegun_data":{"isEquipped":false,"isUnlocked":false,"collectedCardsAmount":0,"currentUpgradeLevel":0,"skinData":{"selectedSkin":-1,"unlockedSkins":[]}},)"
        R"("singlerocket_data":{"isEquipped":false,"isUnlocked":false,"collectedCardsAmount":0,"currentUpgradeLevel":0,"skinData":{"selectedSkin":-1,"unlockedSkins":[]}},)"
        R"("missilesAmount":-1,"TemporaryEquippedArmoryCardInfos":[]},)"
        R"("spareCard":{"isEquipped":false,"isUnlocked":false,"collectedCardsAmount":0,"currentUpgradeLevel":0,"skinData":{"selectedSkin":-1,"unlockedSkins":[]}},)"
        R"("history":[],"counters":{},"skinsByLevel":{},"killsByType":{},"bigCounter":0,"precise":0.0,"extra":null})";
    EXPECT_EQ(ToJsonText(g), expected);
    // Dumping the tree has to give the same text as ToJsonText, down to the key order.
    EXPECT_EQ(ToJson(g).dump(), expected);
}

TEST(JsonSerializer, EverythingRoundTripsThroughTextAndTree) {
    const GameData g = FullGame();
    const std::string text = ToJsonText(g);
    EXPECT_EQ(ToJson(g).dump(), text);

    JsonProblems problems;
    auto back = FromJsonText<GameData>(text, &problems);
    ASSERT_TRUE(back) << back.ErrorMessage();
    // The list collects even minor complaints, so a value that loads but is reported would fail
    // here.
    EXPECT_TRUE(problems.empty()) << Describe(problems.front());
    EXPECT_EQ(back.Value(), g);

    // Starts from defaults, so the comparison holds only if the tree supplies each value that
    // differs from them.
    GameData fromTree;
    EXPECT_TRUE(ApplyJson(ToJson(g), fromTree).empty());
    EXPECT_EQ(fromTree, g);
    EXPECT_NE(text.find(R"("killsByType":{"1":12})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("skinsByLevel":{"-2":)"), std::string::npos) << text;
}

TEST(JsonSerializer, MissingKeysKeepCurrentValuesAndUnknownKeysAreIgnored) {
    // An old save without duelNumberTotal and with a key since removed.
    auto loaded = FromJsonText<GameData>(
        R"({"coinsAmount":700,"retiredField":{"x":1},"armoryData":{"missilesAmount":2}})");
    ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    EXPECT_EQ(loaded.Value().coinsAmount, 700);
    EXPECT_EQ(loaded.Value().duelNumberTotal, -1);
    EXPECT_EQ(loaded.Value().username, "YOU");
    EXPECT_EQ(loaded.Value().armoryData.missilesAmount, 2);
    EXPECT_EQ(loaded.Value().armoryData.cards[1], CardData{});

    // Applying onto a live record changes only what the text holds; null counts as absent.
    GameData live = FullGame();
    JsonProblems problems =
        ApplyJson(Json::parse(R"({"coinsAmount":1,"username":null,"spareCard":{"isEquipped":true}})"), live);
    EXPECT_TRUE(problems.empty());
    // Built from the full record, so the comparison covers what must stay untouched, including the
    // upgrade level of 9 beside the changed flag in spareCard.
    GameData expected = FullGame();
    expected.coinsAmount = 1;
    expected.spareCard.isEquipped = true;
    EXPECT_EQ(live, expected);
}

TEST(JsonSerializer, KeysInAnotherOrderStillApply) {
    auto loaded = FromJsonText<CardData>(
        R"({"skinData":{"unlockedSkins":[3],"selectedSkin":3},"currentUpgradeLevel":4,"isEquipped":true})");
    ASSERT_TRUE(loaded);
    // Keys are matched by name in the nested record too. The two that the text lacks, isUnlocked
    // and collectedCardsAmount, stay at false and 0.
    EXPECT_EQ(loaded.Value(), (CardData{true, false, 0, 4, {3, {3}}}));
}

TEST(JsonSerializer, WrongTypesKeepDefaultsAndAreReported) {
    struct Case {
        const char* text;
        const char* path;
        const char* message;
    };
    // A path joins members with dots and list elements with an index, as in
    // "history[1].isUnlocked"; a map key counts as a member, and the root has an empty path. The
    // message only has to occur within the reported one.
    const Case cases[] = {
        {R"({"coinsAmount":"lots"})", "coinsAmount", "expected integer, got string"},
        {R"({"coinsAmount":2.5})", "coinsAmount", "expected integer"},
        {R"({"coinsAmount":5000000000})", "coinsAmount", "out of range"},
        {R"({"username":12})", "username", "expected string, got integer"},
        {R"({"MusicEnabled":1})", "MusicEnabled", "expected boolean, got integer"},
        {R"({"volume":"loud"})", "volume", "expected number, got string"},
        {R"({"favouriteType":"gun"})", "favouriteType", "expected integer"},
        {R"({"spareCard":[]})", "spareCard", "expected object, got array"},
        {R"({"spareCard":{"skinData":{"selectedSkin":true}}})", "spareCard.skinData.selectedSkin",
         "expected integer"},
        {R"({"history":[{},{"isUnlocked":"yes"}]})", "history[1].isUnlocked", "expected boolean"},
        {R"({"history":{}})", "history", "expected array, got object"},
        {R"({"skinsByLevel":{"one":{}}})", "skinsByLevel.one", "key is not a number"},
        {R"({"bigCounter":-1})", "bigCounter", "out of range"},
        {R"({"spinSeconds":60})", "spinSeconds", "expected seconds as text"},
        {R"({"armoryData":{"doublegun_data":{"currentUpgradeLevel":"max"}}})",
         "armoryData.doublegun_data.currentUpgradeLevel", "expected integer"},
        {R"({"armoryData":{"TemporaryEquippedArmoryCardInfos":[{"tempCardId":5}]}})",
         "armoryData.TemporaryEquippedArmoryCardInfos[0].tempCardId", "expected string"},
        {R"([1,2])", "", "expected object, got array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonProblems problems;
        // Beside the bad value the text carries a good one, which must still apply.
        Json json = Json::parse(c.text);
        if (json.is_object()) json["duelNumberTotal"] = 9;
        auto loaded = FromJsonText<GameData>(json.dump(), &problems);
        ASSERT_TRUE(loaded) << loaded.ErrorMessage();
        // One bad value must give exactly one problem and must not cause others in the records
        // around it.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].path, c.path);
        EXPECT_NE(problems[0].message.find(c.message), std::string::npos) << problems[0].message;

        // Starts from defaults plus the good value. A list element with a bad member stays in its
        // list with that member at its default, so the lists below still grow: history to two
        // elements and the trials to one.
        GameData expected;
        if (json.is_object()) expected.duelNumberTotal = 9;
        if (std::string_view(c.text).find("history\":[{},") != std::string_view::npos)
            expected.history.resize(2);
        if (std::string_view(c.text).find("TemporaryEquipped") != std::string_view::npos)
            expected.armoryData.TemporaryEquippedArmoryCardInfos.resize(1);
        // An entry whose key cannot be read is left out of the map altogether.
        if (std::string_view(c.text).find("\"one\"") != std::string_view::npos) expected.skinsByLevel.clear();
        EXPECT_EQ(loaded.Value(), expected) << ToJsonText(loaded.Value());
    }
}

TEST(JsonSerializer, UnreportedProblemsAreLogged) {
    // Has to exist before the load, because no problem list is passed and the complaint goes to
    // the log instead, headed by the record name.
    LogCapture log;
    auto loaded = FromJsonText<CardData>(R"({"isEquipped":"no"})");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "CardData: isEquipped: expected boolean, got string"));
}

TEST(JsonSerializer, MalformedTextIsAnErrorNeverACrash) {
    // The text with raw bytes gives its length of 4, since its zero byte would otherwise end the
    // string early. The 50000 open braces must end in an error, not in an exhausted call stack.
    const std::string texts[] = {"",
                                 "{",
                                 R"({"coinsAmount":5)",
                                 R"({"coinsAmount":5}})",
                                 R"({"coinsAmount":5} trailing)",
                                 std::string("\xff\xfe\x00\x01", 4),
                                 "nul",
                                 std::string(50000, '{')};
    for (const std::string& text : texts) {
        // Cut to 30 characters to keep the very long text out of a failure message.
        SCOPED_TRACE(text.substr(0, 30));
        // The optional lets the result be created inside the macro and still be examined after it.
        std::optional<Result<GameData>> loaded;
        ASSERT_NO_THROW(loaded.emplace(FromJsonText<GameData>(text)));
        ASSERT_FALSE(*loaded);
        EXPECT_NE(loaded->ErrorMessage().find("malformed JSON"), std::string::npos);
    }
}

TEST(JsonSerializer, TrialConverterIsUsedForEveryListElement) {
    ArmoryData armory;
    armory.TemporaryEquippedArmoryCardInfos = {
        {"doublegun", "", 12.5f, 60, 0, TemporaryEquipmentType::Timed}};
    const std::string text = ToJsonText(armory);
    // The battle count is written even for a timed trial, which does not read it back.
    EXPECT_NE(text.find(R"([{"tempCardId":"doublegun","prevCardId":"","startTime":12.5,"duration":60.0,)"
                        R"("endNumberOfBattles":0,"tempEquipmentType":0}])"),
              std::string::npos)
        << text;

    // Missing keys read as empty ids and zeros; a non-zero type makes a battle-limited trial
    // whatever times the text holds.
    auto read = FromJsonText<ArmoryData>(
        R"({"TemporaryEquippedArmoryCardInfos":[{"tempCardId":"ciws"},)"
        R"({"tempCardId":"drone1","startTime":5,"duration":9,"endNumberOfBattles":3,"tempEquipmentType":2}]})");
    ASSERT_TRUE(read);
    // The first trial has no type and so is timed. The second keeps its 3 battles but drops the
    // start of 5 and the duration of 9.
    const std::vector<Trial> expected = {{"ciws", "", 0, 0, 0, TemporaryEquipmentType::Timed},
                                         {"drone1", "", 0, 0, 3, TemporaryEquipmentType::BattleLimited}};
    EXPECT_EQ(read.Value().TemporaryEquippedArmoryCardInfos, expected);
}

TEST(JsonSerializer, FieldByNameReachesNestedRecords) {
    GameData g;
    // The result refers to the record inside g and is no copy, so changes made through it show up
    // in g. Card names are resolved by FindCard, and "spareCard" by the declared list.
    CardData& ciws = FieldByName<CardData>(g.armoryData, "ciws_data");
    ciws.isUnlocked = true;
    FieldByName<CardData>(g.armoryData, "singlerocket_data").currentUpgradeLevel = 3;
    FieldByName<CardData>(g, "spareCard").collectedCardsAmount = 8;
    FieldByName<SkinData>(g.spareCard, "skinData").selectedSkin = 1;

    EXPECT_TRUE(g.armoryData.cards[0].isUnlocked);
    EXPECT_EQ(g.armoryData.cards[2].currentUpgradeLevel, 3);
    EXPECT_EQ(g.spareCard.collectedCardsAmount, 8);
    EXPECT_EQ(g.spareCard.skinData.selectedSkin, 1);
    // The record handed out is the one that is saved.
    EXPECT_NE(ToJsonText(g).find(R"("singlerocket_data":{"isEquipped":false,"isUnlocked":false,)"
                                 R"("collectedCardsAmount":0,"currentUpgradeLevel":3)"),
              std::string::npos);
}

TEST(JsonSerializer, FieldByNameWithoutSuchFieldIsAProgrammingError) {
    GameData g;
    struct Case {
        const char* name;
        const char* message;
    };
    // The lookup fails in two ways, each with its own message: no such name, or a name whose field
    // has another type. An int cannot be handed out as a CardData.
    const Case cases[] = {
        {"laser_data", "no field named \"laser_data\" in ArmoryData"},
        {"ciws", "no field named \"ciws\" in ArmoryData"},
        {"", "no field named \"\" in ArmoryData"},
        {"missilesAmount", "field \"missilesAmount\" of ArmoryData is of another type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            FieldByName<CardData>(g.armoryData, c.name);
            // Reached only when nothing was thrown, which the catch block alone would let pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // The field exists but holds a CardData; its nested SkinData is not searched for.
    EXPECT_THROW(FieldByName<SkinData>(g, "spareCard"), std::logic_error);
    EXPECT_THROW(FieldByName<CardData>(g, "spare_card"), std::logic_error);
}

namespace {
struct Twice {
    int a = 0;
    int b = 0;
    static constexpr auto Fields() {
        // Both members claim the key "a", so one would overwrite the other in the saved form.
        return JsonFields<Twice>("Twice", Field("a", &Twice::a), Field("a", &Twice::b));
    }
};
} // namespace

TEST(JsonSerializer, FieldNameDeclaredTwiceIsAProgrammingError) {
    // Writing is enough to raise the error, with no text to read. The cast marks the unused result
    // as intended.
    EXPECT_THROW((void)ToJsonText(Twice{}), std::logic_error);
}

TEST(JsonSerializer, ANumberAFloatCannotHoldKeepsTheDefaultAndIsReported) {
    // A float ends near 3.4e38, so 1e39 and -3.5e38 are beyond it on either side, though a double
    // holds both.
    for (const char* text : {R"({"volume":1e39,"precise":1e300})", R"({"volume":-3.5e38,"precise":1e300})"}) {
        SCOPED_TRACE(text);
        JsonProblems problems;
        auto loaded = FromJsonText<GameData>(text, &problems);
        ASSERT_TRUE(loaded) << loaded.ErrorMessage();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].path, "volume");
        EXPECT_NE(problems[0].message.find("number out of range"), std::string::npos) << problems[0].message;
        // The field keeps its default of 1.0 and is not set to infinity or to the largest float.
        EXPECT_EQ(loaded.Value().volume, 1.0f);
        EXPECT_EQ(loaded.Value().precise, 1e300); // a double holds it
    }
}
