/*
 * Checks the getters, term files and text helpers of ScriptLocalization against the single
 * Localization instance that they all read. That instance is shared state, so the fixture empties
 * it around each test, and a test loads the terms it needs before it looks anything up. One table
 * pairs each getter with its term and a language list drives the loops over the files. The file
 * test parses the JSON on its own and then compares the result with what the runtime loaded.
 * SetCurrentLanguage changes what later getter calls return, so texts kept for comparison are read
 * before the switch.
 */
#include "game/core/localization/ScriptLocalization.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/localization/Localization.h"
#include "engine/localization/RightToLeft.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::Localization;

// Each name serves three uses: the file stem ("German" gives German.json), the argument of
// SetCurrentLanguage and the key for Terms. A language that is not listed here is not tested.
constexpr const char* Languages[] = {"English", "Spanish", "Japanese", "Korean", "German", "French"};

// The term is spelled out because it can't be worked back from the getter's name: DON_T_WAIT__
// reads "DON'T WAIT !", while Multiply_by_amount keeps its underscores.
struct GetterCase {
    // A function pointer rather than a stored text, since the result depends on the language that
    // is current at the moment of the call.
    std::string (*getter)();
    const char* term;
};

// Each getter with the term it must read.
const GetterCase Getters[] = {
    {&ScriptLocalization::Rank, "Rank"},
    {&ScriptLocalization::Boss, "Boss"},
    {&ScriptLocalization::Mission, "Mission"},
    {&ScriptLocalization::FIGHTER_JETS, "FIGHTER JETS"},
    {&ScriptLocalization::HELICOPTERS, "HELICOPTERS"},
    {&ScriptLocalization::PLANES, "PLANES"},
    {&ScriptLocalization::SHIPS, "SHIPS"},
    {&ScriptLocalization::SMALL_BOATS, "SMALL BOATS"},
    {&ScriptLocalization::LVL, "LVL"},
    {&ScriptLocalization::Reach_Mission, "Reach Mission"},
    {&ScriptLocalization::DON_T_WAIT__, "DON'T WAIT !"},
    {&ScriptLocalization::Level, "Level"},
    {&ScriptLocalization::Go_To_Armory, "Go To Armory"},
    {&ScriptLocalization::New_Skin, "New Skin"},
    {&ScriptLocalization::Go_to_Preview, "Go to Preview"},
    {&ScriptLocalization::ADs, "ADs"},
    {&ScriptLocalization::Watch, "Watch"},
    {&ScriptLocalization::Kill, "Kill"},
    {&ScriptLocalization::Units, "Units"},
    {&ScriptLocalization::Completed_, "Completed!"},
    {&ScriptLocalization::NEW_WAVE, "NEW WAVE"},
    {&ScriptLocalization::of, "of"},
    {&ScriptLocalization::You, "You"},
    {&ScriptLocalization::No_ad_video_available_now, "No ad video available now"},
    {&ScriptLocalization::fonts, "fonts"},
    {&ScriptLocalization::Day, "Day"},
    {&ScriptLocalization::Leaderboard_will_unlock_at_mission, "Leaderboard will unlock at mission"},
    {&ScriptLocalization::AVAILABLE_IN_, "AVAILABLE IN:"},
    {&ScriptLocalization::AD_SPINS_LEFT_, "AD SPINS LEFT:"},
    {&ScriptLocalization::Ad_spins_are_not_charged_yet, "Ad spins are not charged yet"},
    {&ScriptLocalization::FREE_DAILY_SPINS_LEFT, "FREE DAILY SPINS LEFT"},
    {&ScriptLocalization::Multiply_by_amount, "Multiply_by_amount"},
    {&ScriptLocalization::GET_EXTRA_COINS, "GET EXTRA COINS"},
    {&ScriptLocalization::GET_EXTRA_DIAMONDS, "GET EXTRA DIAMONDS"},
    {&ScriptLocalization::duel_battle_unlock_message, "duel battle unlock message"},
    {&ScriptLocalization::TIME_IS_UP_, "TIME IS UP!"},
    {&ScriptLocalization::Rocket_Approaching, "Rocket Approaching"},
    {&ScriptLocalization::Rockets_per_second, "Rockets per second"},
    {&ScriptLocalization::SPREAD_GUN, "SPREAD GUN"},
    {&ScriptLocalization::Single_Rocket, "Single Rocket"},
};

// Format texts: each translation must keep the placeholder the code fills.
constexpr const char* FormatTerms[] = {"Leaderboard will unlock at mission", "duel battle unlock message",
                                       "Multiply_by_amount"};

class ScriptLocalizationTest : public GameTest {
protected:
    // Localization outlives a test, so it is reset on both sides: here against leftovers of
    // earlier suites, in the destructor so that later ones don't inherit these terms or languages.
    ScriptLocalizationTest() { Localization::Instance().Reset(); }
    ~ScriptLocalizationTest() override { Localization::Instance().Reset(); }

    // Returns void because ASSERT_TRUE may only be used in a function without a return value. The
    // tests rely on English being current after a reset and this load.
    static void LoadGameTerms() {
        ASSERT_TRUE(Localization::Instance().LoadFolder(Localization::DefaultFolder()).Ok());
    }
    // Term -> text, nested objects as "Category/Term", the way the runtime reads them.
    static void Flatten(const engine::Json& object, const std::string& prefix,
                        std::map<std::string, std::string>& out) {
        for (const auto& [key, value] : object.items()) {
            // The object {"Cards":{"a":"b"}} gives the single entry "Cards/a" -> "b"; the first
            // level has an empty prefix and so gets no slash.
            const std::string term = prefix.empty() ? key : prefix + "/" + key;
            if (value.is_object()) {
                // The joined term becomes the prefix of the next level, so any depth works. The
                // object itself adds no entry.
                Flatten(value, term, out);
            } else {
                // A number, array or null fails here, and the walk of this level ends with it.
                ASSERT_TRUE(value.is_string()) << term;
                out[term] = value.get<std::string>();
            }
        }
    }
    // Uses the same folder as LoadGameTerms, so the parsed files and the loaded terms have one
    // source.
    static std::filesystem::path TermFile(const char* language) {
        return Localization::DefaultFolder() / (std::string(language) + ".json");
    }
};

TEST_F(ScriptLocalizationTest, EveryGetterReadsItsTermAndResolvesInEnglish) {
    LoadGameTerms();
    const auto terms = ScriptLocalization::GetterTerms();
    // Checked before the loop, which indexes both lists with one counter. A getter added to the
    // class without a row in the table stops the test here.
    ASSERT_EQ(terms.size(), std::size(Getters));
    for (std::size_t i = 0; i < std::size(Getters); ++i) {
        const GetterCase& c = Getters[i];
        SCOPED_TRACE(c.term);
        // Compared by position, so the rows of the table must keep the order of GetterTerms.
        EXPECT_EQ(terms[i], c.term);
        std::string english;
        // TryGetTranslation can tell a missing term from a found one. Localize can't, because it
        // returns an unknown term as its own text.
        ASSERT_TRUE(Localization::Instance().TryGetTranslation(c.term, english));
        EXPECT_FALSE(english.empty());
        EXPECT_EQ(c.getter(), english);
        EXPECT_EQ(ScriptLocalization::Localize(c.term), english);
    }
    // Neither the load nor one of the lookups above may have logged a warning.
    EXPECT_TRUE(logCapture.Messages(engine::LogLevel::Warning).empty());
}

TEST_F(ScriptLocalizationTest, EveryTermFileHoldsEveryEnglishTermWithText) {
    // Language -> term -> text, filled from the files directly and not through Localization.
    std::map<std::string, std::map<std::string, std::string>> files;
    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        std::ifstream in(TermFile(language));
        ASSERT_TRUE(in) << TermFile(language);
        std::ostringstream text;
        text << in.rdbuf();
        const engine::Result<engine::Json> json = engine::ParseJson(text.str());
        ASSERT_TRUE(json.Ok()) << json.ErrorMessage();
        Flatten(json.Value(), "", files[language]);
        // Also loaded into the runtime, one file at a time, for the count comparison further down.
        ASSERT_TRUE(Localization::Instance().LoadLanguageFile(TermFile(language)).Ok());
    }
    // The reference stays valid while files is indexed again below, since std::map doesn't move
    // its elements.
    const std::map<std::string, std::string>& english = files["English"];
    for (const GetterCase& c : Getters)
        EXPECT_TRUE(english.contains(c.term)) << c.term;

    for (const char* language : Languages) {
        SCOPED_TRACE(language);
        const std::map<std::string, std::string>& table = files[language];
        for (const auto& [term, englishText] : english) {
            const auto found = table.find(term);
            // Has to be fatal: the next line dereferences the iterator.
            ASSERT_NE(found, table.end()) << "missing term " << term;
            EXPECT_FALSE(found->second.empty()) << term;
        }
        // The loop has shown that each English term is present, so a larger size can only come
        // from extra terms. With 3 English terms all found, a table of 4 holds one that English
        // lacks.
        EXPECT_EQ(table.size(), english.size()) << "terms that English lacks";
        // The runtime reads the file the same way.
        EXPECT_EQ(Localization::Instance().Terms(language).size(), table.size());
        // Format replaces only the placeholders it finds, so a translation that lost its {0} would
        // be shown without the number.
        for (const char* term : FormatTerms)
            EXPECT_NE(table.at(term).find("{0}"), std::string::npos) << term;
    }
}

TEST_F(ScriptLocalizationTest, TranslationsAreNotCopiesOfEnglish) {
    LoadGameTerms();
    Localization& localization = Localization::Instance();
    const std::vector<std::string> terms = localization.Terms("English");
    // Collected while English is still current; entry i belongs to terms[i] in the loops below.
    std::vector<std::string> english;
    for (const std::string& term : terms)
        english.push_back(ScriptLocalization::Localize(term));

    for (const char* language : Languages) {
        // Compared with itself, English would match on every term.
        if (std::string_view(language) == "English") continue;
        SCOPED_TRACE(language);
        ASSERT_TRUE(localization.SetCurrentLanguage(language).Ok());
        std::size_t same = 0;
        for (std::size_t i = 0; i < terms.size(); ++i)
            if (ScriptLocalization::Localize(terms[i]) == english[i]) ++same;
        // Font names, "Laser", "Mission" and the like may read the same; the rest may not.
        EXPECT_LE(same * 20, terms.size()) << same << " of " << terms.size() << " texts equal English";
    }
}

TEST_F(ScriptLocalizationTest, GettersFollowTheCurrentLanguage) {
    LoadGameTerms();
    Localization& localization = Localization::Instance();
    // Kept before the switch, because the same getter answers in German afterwards.
    const std::string englishWave = ScriptLocalization::NEW_WAVE();
    ASSERT_TRUE(localization.SetCurrentLanguage("German").Ok());
    EXPECT_EQ(ScriptLocalization::Rank(), "Rang");
    EXPECT_NE(ScriptLocalization::NEW_WAVE(), englishWave);
    ASSERT_TRUE(localization.SetCurrentLanguage("Japanese").Ok());
    // The text of the term "fonts" is the name of a font, so the font changes with the language
    // like any other translation.
    EXPECT_EQ(ScriptLocalization::fonts(), "NotoSansJP-Bold SDF");
    // The 7 lands in the middle of the sentence, where the Japanese text has its placeholder.
    EXPECT_EQ(ScriptLocalization::Format(ScriptLocalization::duel_battle_unlock_message(), 7),
              "デュエルはミッション7で解放されます");
}

TEST_F(ScriptLocalizationTest, RightToLeftLanguagesAreReorderedForDisplay) {
    Localization& localization = Localization::Instance();
    const std::string rank = "\xD7\x93\xD7\xA8\xD7\x92\xD7\x94 1"; // Hebrew word and a number
    // The raw literals join to {"Rank":"..."}. The word needs no escaping, as it holds neither a
    // quote nor a backslash.
    ASSERT_TRUE(localization.LoadLanguageFromText("Hebrew", R"({"Rank":")" + rank + R"("})", "test").Ok());
    ASSERT_TRUE(localization.SetCurrentLanguage("Hebrew").Ok());
    EXPECT_EQ(ScriptLocalization::Rank(), engine::FixRightToLeft(rank, engine::TextDirection::RightToLeft));
    // Without this line the check above would also pass if the reordering returned its input
    // unchanged.
    EXPECT_NE(ScriptLocalization::Rank(), rank);
}

TEST_F(ScriptLocalizationTest, UnknownTermReadsAsItself) {
    LoadGameTerms();
    // The fallback is the whole term, category included, not just the part after the slash.
    EXPECT_EQ(ScriptLocalization::Localize("Cards/no_such_card"), "Cards/no_such_card");
    EXPECT_EQ(ScriptLocalization::Localize(""), "");
}

TEST_F(ScriptLocalizationTest, SetLocalizedTextTakesTheFontOfTheLanguage) {
    LoadGameTerms();
    Localization& localization = Localization::Instance();
    // Just these two fonts are registered. The Korean step at the end depends on its font being
    // absent.
    localization.RegisterFont("NotoSans-Bold SDF");
    localization.RegisterFont("NotoSansJP-Bold SDF");
    auto& label =
        TestScene().CreateObjectWith<engine::RectTransform>("Label", nullptr).AddComponent<engine::Text>();
    label.SetFont("Default");

    // An empty font term changes the text and leaves the font alone.
    ScriptLocalization::SetLocalizedText(label, "Hello", "");
    EXPECT_EQ(label.GetText(), "Hello");
    EXPECT_EQ(label.Font(), "Default");

    ASSERT_TRUE(localization.SetCurrentLanguage("Japanese").Ok());
    // Callers pass the translation of "fonts"; the term itself works as well.
    ScriptLocalization::SetLocalizedText(label, ScriptLocalization::Rank(), ScriptLocalization::fonts());
    EXPECT_EQ(label.GetText(), "ランク");
    EXPECT_EQ(label.Font(), "NotoSansJP-Bold SDF");
    ASSERT_TRUE(localization.SetCurrentLanguage("French").Ok());
    // Here the term itself is passed, and it resolves to the French font name.
    ScriptLocalization::SetLocalizedText(label, ScriptLocalization::Rank(), "fonts");
    EXPECT_EQ(label.Font(), "NotoSans-Bold SDF");

    // No registered font behind the term: the label keeps its font.
    ASSERT_TRUE(localization.SetCurrentLanguage("Korean").Ok());
    // The text still changes. The font stays the one set in the French step, not the "Default"
    // from the start.
    ScriptLocalization::SetLocalizedText(label, ScriptLocalization::Rank(), ScriptLocalization::fonts());
    EXPECT_EQ(label.GetText(), "랭크");
    EXPECT_EQ(label.Font(), "NotoSans-Bold SDF");
}

TEST(ScriptLocalizationFormat, FillsNumberedPlaceholders) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Every row gets the arguments 12 and "x", so {0} is 12 and {1} is x. Doubled braces collapse
    // to literal ones. An index without an argument, a name, an empty pair or an unclosed brace is
    // copied as it stands.
    const Case cases[] = {
        {"Leaderboard will unlock at mission {0}", "Leaderboard will unlock at mission 12"},
        {"{1} of {0}", "x of 12"},
        {"{0}{0}", "1212"},
        {"{{0}} stays", "{0} stays"},
        {"{2} has no argument", "{2} has no argument"},
        {"{x} and {} and {0", "{x} and {} and {0"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(ScriptLocalization::Format(c.format, 12, "x"), c.expected);
    }
    // A double is written in its short form, not as 1.500000.
    EXPECT_EQ(ScriptLocalization::Format("x{0}", 1.5), "x1.5");
}

} // namespace
