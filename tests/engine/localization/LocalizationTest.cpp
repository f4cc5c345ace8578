/*
 * Exercises Localization against real term files written to a temporary folder. Each test writes
 * its JSON files, loads them, switches language and checks the translated text, the returned
 * Status and the captured log. The fixture supplies a new folder and a new Localization per test,
 * so no table or registered font carries over. English plays a special part throughout: it exists
 * without a file, and its table fills the gaps of the other languages.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/localization/RightToLeft.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Nested objects become terms joined with slashes, so the offer text is looked up as
// "Menu/Shop/Offer". In the English table that text is "Offer", which differs from its term; this
// lets a test tell a real translation from the term handed back.
constexpr const char* EnglishTerms = R"({
    "Rank": "Rank",
    "Boss": "Boss",
    "Only English": "Only English",
    "Empty in Spanish": "Empty in Spanish",
    "fonts": "LatinFont",
    "Menu": {"Play": "Play", "Shop": {"Offer": "Offer"}}
})";

// The gaps are deliberate: "Boss", "Only English" and "fonts" are absent and one term is empty, so
// these lookups have to go to English. "Only Spanish" covers the opposite direction.
constexpr const char* SpanishTerms = R"({
    "Rank": "Rango",
    "Empty in Spanish": "",
    "Only Spanish": "Solo",
    "Menu": {"Play": "Jugar", "Shop": {"Offer": "Oferta"}}
})";

// GoogleTest creates a new fixture object for each test, which is what keeps the language and the
// tables of one test away from the next.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test processes running side by side out of each
        // other's folders. Clearing the folder first removes files left by a run that ended before
        // TearDown, since LoadFolder would pick them up as languages.
        folder = fs::path(::testing::TempDir()) /
                 (std::string("flak_localization_") + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& fileName, const std::string& text) const {
        // The temporary stream is closed at the end of the statement, so the file is complete on
        // disk before a load reads it. An existing file of that name is replaced, which the reload
        // test depends on.
        std::ofstream(folder / fileName, std::ios::binary) << text;
    }
    // Loads three languages: English, Spanish and a Japanese table with just a name for "Rank" and
    // a font. The function returns void because ASSERT_TRUE needs that.
    void LoadStandardFolder() {
        Write("English.json", EnglishTerms);
        Write("Spanish.json", SpanishTerms);
        Write("Japanese.json", R"({"Rank": "ランク", "fonts": "NotoJP"})");
        Status loaded = localization.LoadFolder(folder);
        ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    }

    // Being declared first, it is constructed before localization and destroyed after it.
    LogCapture quiet; // missing-term notes expected by several tests
    fs::path folder;
    Localization localization;
};

} // namespace

TEST_F(LocalizationTest, SwitchesBetweenLoadedLanguagesAndRefusesUnknownOnes) {
    LoadStandardFolder();
    std::vector<std::string> changes;
    // The callback writes to changes, which is declared earlier and so outlives the subscription.
    Subscription onChange = localization.LanguageChanged().Subscribe(
        [&](const std::string& language) { changes.push_back(language); });

    EXPECT_EQ(localization.CurrentLanguage(), "English");
    // Languages are listed alphabetically, and their names are the file names without the
    // extension.
    EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"English", "Japanese", "Spanish"}));

    EXPECT_TRUE(localization.SetCurrentLanguage("Spanish").Ok());
    EXPECT_EQ(localization.CurrentLanguage(), "Spanish");
    EXPECT_EQ(localization.Translate("Rank"), "Rango");
    EXPECT_TRUE(localization.SetCurrentLanguage("Spanish").Ok());
    EXPECT_EQ(changes, std::vector<std::string>{"Spanish"}) << "setting the same language is no change";

    // A second capture starts here so that the count below covers the refused switches alone.
    LogCapture log;
    // Names are matched exactly, so "spanish" is refused although "Spanish" is loaded.
    // "ChineseSimplified" is a name the device language can yield, yet without a file here it is
    // refused too. A refusal keeps the current language and its texts, logs one warning and does
    // not notify subscribers.
    for (const char* unknown : {"Klingon", "ChineseSimplified", "spanish", ""}) {
        SCOPED_TRACE(unknown);
        Status refused = localization.SetCurrentLanguage(unknown);
        ASSERT_FALSE(refused.Ok());
        EXPECT_NE(refused.ErrorMessage().find(Str("'", unknown, "'")), std::string::npos)
            << refused.ErrorMessage();
        EXPECT_EQ(localization.CurrentLanguage(), "Spanish");
        EXPECT_EQ(localization.Translate("Rank"), "Rango");
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_EQ(changes, std::vector<std::string>{"Spanish"});

    EXPECT_TRUE(localization.SetCurrentLanguage("Japanese").Ok());
    EXPECT_TRUE(localization.SetCurrentLanguage("English").Ok());
    EXPECT_EQ(changes, (std::vector<std::string>{"Spanish", "Japanese", "English"}));
    // After Reset the switch still succeeds but is no longer reported, so the list stays at three
    // entries.
    onChange.Reset();
    EXPECT_TRUE(localization.SetCurrentLanguage("Japanese").Ok());
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheTermItself) {
    LoadStandardFolder();
    struct TermCase {
        const char* language;
        const char* term;
        const char* translated;
        bool found;
    };
    // An empty Spanish text counts as missing and falls back to English. "Menu" names a group, not
    // a text, so it is not found, and "rank" fails because terms are case sensitive. The fallback
    // goes one way: in English, "Only Spanish" is not found even though the Spanish table has it.
    // The last column is true for text taken from English as well.
    constexpr TermCase cases[] = {
        {"Spanish", "Rank", "Rango", true},
        {"Spanish", "Menu/Play", "Jugar", true},
        {"Spanish", "Menu/Shop/Offer", "Oferta", true},
        {"Spanish", "Only English", "Only English", true},
        {"Spanish", "Empty in Spanish", "Empty in Spanish", true},
        {"Spanish", "Only Spanish", "Solo", true},
        {"Spanish", "Never Written", "Never Written", false},
        {"Spanish", "Menu", "Menu", false},
        {"Spanish", "rank", "rank", false},
        {"English", "Only Spanish", "Only Spanish", false},
        {"English", "Menu/Shop/Offer", "Offer", true},
        {"Japanese", "Rank", "ランク", true},
        {"Japanese", "Boss", "Boss", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Str(c.language, " ", c.term));
        ASSERT_TRUE(localization.SetCurrentLanguage(c.language).Ok());
        EXPECT_EQ(localization.Translate(c.term), c.translated);
        // The marker value shows that TryGetTranslation leaves its output alone when it returns
        // false, where Translate would hand back the term.
        std::string out = "untouched";
        EXPECT_EQ(localization.TryGetTranslation(c.term, out), c.found);
        EXPECT_EQ(out, c.found ? c.translated : "untouched");
    }
    EXPECT_EQ(localization.Translate(""), "");
}

TEST_F(LocalizationTest, MissingTermsAreLoggedOnceEach) {
    LoadStandardFolder();
    ASSERT_TRUE(localization.SetCurrentLanguage("Spanish").Ok());
    // The capture begins after loading and switching, so just the notes from Translate are
    // counted.
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(localization.Translate("Never Written"), "Never Written");
        EXPECT_EQ(localization.Translate("Only English"), "Only English");
        EXPECT_EQ(localization.Translate("Rank"), "Rango");
    }
    // Three rounds with two incomplete terms give 2 warnings, not 6, and "Rank" adds none. The
    // wording depends on how far the fallback went: English text was found for "Only English",
    // while "Never Written" ended as the bare term.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Never Written' has no Spanish or English text"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Only English' has no Spanish text"));
}

// Nothing is loaded here, so this is the state before any term file is read. Translate still gives
// usable text, while TryGetTranslation reports that no table had the term.
TEST_F(LocalizationTest, EnglishExistsWithoutATableAndShowsTerms) {
    EXPECT_EQ(localization.Languages(), std::vector<std::string>{"English"});
    EXPECT_TRUE(localization.HasLanguage("English"));
    EXPECT_TRUE(localization.SetCurrentLanguage("English").Ok());
    EXPECT_EQ(localization.Translate("You"), "You");
    std::string out;
    EXPECT_FALSE(localization.TryGetTranslation("You", out));
}

TEST_F(LocalizationTest, BrokenTermFilesAreNamedAndTheOtherLanguagesStillLoad) {
    // Two sound files stand among five broken ones, each broken in its own way. Italian gives one
    // path twice, once as a key containing a slash and once through nesting. The text file must be
    // skipped without an error.
    Write("English.json", EnglishTerms);
    Write("Spanish.json", SpanishTerms);
    Write("French.json", R"({"Rank": "Rang",)");
    Write("German.json", R"({"Rank": "Rang", "Menu": {"Lives": 3}})");
    Write("Korean.json", R"(["Rank"])");
    Write("Italian.json", R"({"Menu/Play": "Gioca", "Menu": {"Play": "Gioca"}})");
    Write("Dutch.json", R"({"Menu": {"": "Spelen"}})");
    Write("notes.txt", "not a term file");

    LogCapture log;
    Status loaded = localization.LoadFolder(folder);
    ASSERT_FALSE(loaded.Ok());
    struct Broken {
        const char* file;
        const char* problem;
    };
    constexpr Broken broken[] = {{"French.json", "not valid JSON"},
                                 {"German.json", "term 'Menu/Lives' is number, not text"},
                                 {"Korean.json", "must hold an object of terms"},
                                 {"Italian.json", "term 'Menu/Play' is given twice"},
                                 {"Dutch.json", "a term without a name in 'Menu'"}};
    // The returned message gathers the problems of all five files, so one load reports everything
    // there is to correct. The log holds one error for each file.
    for (const auto& b : broken) {
        SCOPED_TRACE(b.file);
        EXPECT_NE(loaded.ErrorMessage().find(b.file), std::string::npos);
        EXPECT_NE(loaded.ErrorMessage().find(b.problem), std::string::npos) << loaded.ErrorMessage();
        EXPECT_TRUE(log.Contains(LogLevel::Error, b.file));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    // A file is taken whole or not at all: German has a valid "Rank", but its one numeric term
    // keeps the language out of the list.
    EXPECT_EQ(localization.Languages(), (std::vector<std::string>{"English", "Spanish"}));
    ASSERT_TRUE(localization.SetCurrentLanguage("Spanish").Ok());
    EXPECT_EQ(localization.Translate("Menu/Play"), "Jugar");
    EXPECT_FALSE(localization.SetCurrentLanguage("French").Ok());
}

TEST_F(LocalizationTest, ABrokenReloadKeepsTheTableALanguageHad) {
    LoadStandardFolder();
    ASSERT_TRUE(localization.SetCurrentLanguage("Spanish").Ok());

    // Overwrites the loaded file with cut-off JSON. The new text has to be read and checked before
    // the old table is given up, otherwise "Rank" would lose its Spanish text.
    Write("Spanish.json", R"({"Rank": )");
    LogCapture log;
    EXPECT_FALSE(localization.LoadLanguageFile(folder / "Spanish.json").Ok());
    EXPECT_EQ(localization.Translate("Rank"), "Rango");

    Write("Spanish.json", R"({"Rank": "Rango nuevo"})");
    EXPECT_TRUE(localization.LoadLanguageFile(folder / "Spanish.json").Ok());
    // The new table is used at once, without selecting Spanish again.
    EXPECT_EQ(localization.Translate("Rank"), "Rango nuevo");
    // The reloaded file has no "Menu/Play", so the text comes from English instead of the earlier
    // "Jugar".
    EXPECT_EQ(localization.Translate("Menu/Play"), "Play") << "a reload replaces the whole table";

    Status missing = localization.LoadFolder(folder / "nowhere");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find("nowhere"), std::string::npos);
    // No such file was written, so loading it has to fail through the Status as well.
    EXPECT_FALSE(localization.LoadLanguageFile(folder / "Swedish.json").Ok());
}

TEST_F(LocalizationTest, RightToLeftTextIsFixedOnlyWhenItComesFromThatLanguage) {
    Write("English.json", R"({"Rank": "Rank", "Boss": "Boss!", "fonts": "LatinFont"})");
    Write("Hebrew.json", R"({"Rank": "דרגה", "Level": "שלב 5!"})");
    // The json delimiter is needed because the font name ends in )" which would close a plain raw
    // string early.
    Write("Arabic.json", R"json({"Rank": "رتبة", "fonts": "Naskh (Arabic)"})json");
    ASSERT_TRUE(localization.LoadFolder(folder).Ok());

    ASSERT_TRUE(localization.SetCurrentLanguage("Hebrew").Ok());
    EXPECT_TRUE(localization.IsCurrentLanguageRightToLeft());
    // Translate returns the letters in reversed order, for drawing by a renderer that lays text
    // out from left to right. In "Level" the punctuation changes sides as well. Skip returns the
    // text as it stands in the file.
    EXPECT_EQ(localization.Translate("Rank"), "הגרד");
    EXPECT_EQ(localization.Translate("Level"), "!5 בלש");
    EXPECT_EQ(localization.Translate("Level", Localization::RightToLeftFix::Skip), "שלב 5!");
    EXPECT_EQ(localization.Translate("Boss"), "Boss!") << "English fallback text is shown as written";

    ASSERT_TRUE(localization.SetCurrentLanguage("Arabic").Ok());
    // The first check ties Translate to FixRightToLeft; the second spells out the letters, so a
    // mistake shared by both functions would still be noticed.
    EXPECT_EQ(localization.Translate("Rank"), FixRightToLeft("رتبة", TextDirection::RightToLeft));
    EXPECT_EQ(localization.Translate("Rank"), "ةبتر");

    ASSERT_TRUE(localization.SetCurrentLanguage("English").Ok());
    EXPECT_FALSE(localization.IsCurrentLanguageRightToLeft());
    // The answer depends on the name alone, so it holds for Persian and Urdu without term files.
    // As with loaded languages, "arabic" in lower case does not match.
    for (const char* language : {"Arabic", "Hebrew", "Persian", "Urdu"})
        EXPECT_TRUE(Localization::IsRightToLeftLanguage(language)) << language;
    for (const char* language : {"English", "Japanese", "arabic"})
        EXPECT_FALSE(Localization::IsRightToLeftLanguage(language)) << language;
}

TEST_F(LocalizationTest, LocalizedFontIsTheRegisteredFontTheTermNames) {
    LoadStandardFolder();
    Write("Korean.json", R"({"fonts": "NotInstalled"})");
    Write("Arabic.json", R"json({"fonts": "Naskh (Arabic)"})json");
    // Loading the folder again adds Korean and Arabic and reads the three standard files once
    // more. Fonts are registered afterwards, so the names are matched when a font is asked for and
    // not during loading.
    ASSERT_TRUE(localization.LoadFolder(folder).Ok());
    localization.RegisterFont("LatinFont");
    localization.RegisterFont("NotoJP");
    localization.RegisterFont("Naskh (Arabic)");

    struct FontCase {
        const char* language;
        const char* term;
        std::optional<std::string> font;
    };
    // The fallback to English concerns a missing term, not an unusable one: Spanish has no "fonts"
    // and gets LatinFont, while Korean names a font that is not registered and gets none. "Rank"
    // does have English text, but no font is registered under it.
    const FontCase cases[] = {
        {"English", "fonts", "LatinFont"},         {"Japanese", "fonts", "NotoJP"},
        {"Spanish", "fonts", "LatinFont"},     // no font of its own: English's
        {"Arabic", "fonts", "Naskh (Arabic)"}, // an asset name is never reordered
        {"Korean", "fonts", std::nullopt},     // names a font nobody registered
        {"English", "Rank", std::nullopt},     // text, not a font
        {"English", "No Such Term", std::nullopt}, {"English", "", std::nullopt},
    };
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(Str(c.language, " ", c.term));
        ASSERT_TRUE(localization.SetCurrentLanguage(c.language).Ok());
        EXPECT_EQ(localization.LocalizedFont(c.term), c.font);
    }
    // A font name that matches nothing registered is reported in the log, so a misspelt asset can
    // be traced to its name.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'NotInstalled'"));
}
