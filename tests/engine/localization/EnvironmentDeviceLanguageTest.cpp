/*
 * Checks how the device language is found: a locale string is mapped to a language name, the
 * locale is picked from environment variables, and DeviceLanguage hands out the answer of
 * whichever source is registered. The environment is reached through a lookup function passed to
 * EnvironmentDeviceLanguage, so the tests supply their own variables and leave the process
 * environment alone.
 */
#include "engine/localization/EnvironmentDeviceLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/localization/DeviceLanguage.h"

using namespace engine;

TEST(EnvironmentDeviceLanguage, MapsLocalesToLanguageNames) {
    struct LocaleCase {
        const char* locale;
        const char* language;
    };
    // Codeset and modifier do not affect the result, "-" separates as well as "_", and the letter
    // case of the language code is ignored. Chinese is the case where the rest counts: TW, HK and
    // Hant give Traditional, while CN, SG or nothing give Simplified. Anything unrecognised gives
    // English, including "fil", which must not be matched by its first two letters.
    constexpr LocaleCase cases[] = {
        {"es_ES.UTF-8", "Spanish"},
        {"es_MX", "Spanish"},
        {"ja_JP.UTF-8", "Japanese"},
        {"ko_KR.eucKR", "Korean"},
        {"de_DE.UTF-8@euro", "German"},
        {"fr_CA.utf8", "French"},
        {"fr", "French"},
        {"FR_fr", "French"},
        {"en_US.UTF-8", "English"},
        {"pt-BR", "Portuguese"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_SG", "ChineseSimplified"},
        {"zh", "ChineseSimplified"},
        {"zh_TW.UTF-8", "ChineseTraditional"},
        {"zh_HK", "ChineseTraditional"},
        {"zh-Hant-TW", "ChineseTraditional"},
        {"ar_EG.UTF-8", "Arabic"},
        {"he_IL.UTF-8", "Hebrew"},
        {"iw_IL", "Hebrew"},
        {"fa_IR.UTF-8", "Persian"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"ru_RU.KOI8-R", "Russian"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"", "English"},
        {"xx_YY.UTF-8", "English"},
        {"fil_PH", "English"},
        {"..", "English"},
        {"12_34", "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(SystemLanguageFromLocale(c.locale), c.language);
    }
}

TEST(EnvironmentDeviceLanguage, ReadsTheFirstSetVariableInLocaleOrder) {
    struct EnvCase {
        std::map<std::string, std::string> variables;
        const char* locale;
        const char* language;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG. A variable set to an empty string counts
    // as unset, so LC_ALL="" lets LANG decide. With nothing set the locale is empty and the
    // language English.
    const EnvCase cases[] = {
        {{{"LANG", "es_ES.UTF-8"}}, "es_ES.UTF-8", "Spanish"},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, "ko_KR.UTF-8", "Korean"},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "ko_KR"}, {"LC_ALL", "ja_JP"}}, "ja_JP", "Japanese"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de_DE.UTF-8", "German"},
        {{}, "", "English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The lookup follows getenv: null means unset. The returned pointer belongs to the map in
        // c, which outlives source.
        EnvironmentDeviceLanguage source([&c](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found == c.variables.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(source.Locale(), c.locale);
        EXPECT_EQ(source.SystemLanguage(), c.language);
    }
}

TEST(DeviceLanguage, RegisteredSourceAnswersUntilReset) {
    // The test keeps its own pointer to the source, so it can change the language after
    // registration. The second check then shows that DeviceLanguage asks the source again instead
    // of remembering the first answer.
    auto fixed = std::make_shared<FixedDeviceLanguage>("French");
    DeviceLanguage::SetSource(fixed);
    EXPECT_EQ(DeviceLanguage::SystemLanguage(), "French");
    fixed->SetLanguage("ChineseSimplified");
    EXPECT_EQ(DeviceLanguage::SystemLanguage(), "ChineseSimplified");

    // The registered source is shared by the whole process, so it has to be reset before other
    // tests run. The checks above are EXPECTs, which let the test reach this line even when one
    // fails.
    DeviceLanguage::Reset();
    EXPECT_NE(dynamic_cast<const EnvironmentDeviceLanguage*>(&DeviceLanguage::Source()), nullptr);
}
