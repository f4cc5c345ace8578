/*
 * Turns the process locale into a language name of the runtime. Locale takes the first variable
 * with text through a replaceable lookup function, and SystemLanguageFromLocale cuts that text
 * into language and region, lowers both and searches a fixed table. Chinese is settled by region
 * before the table is read, and whatever matches nothing ends as English.
 */
#include "engine/localization/EnvironmentDeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {

namespace {

struct LanguageCode {
    std::string_view code; // ISO 639 code, lower case
    std::string_view name;
};

// Codes of the languages the platform names, including the older codes some systems still use
// (iw, in, no, sh), and the right-to-left languages the runtime knows (fa, ur).
constexpr LanguageCode LanguageCodes[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"bs", "SerboCroatian"}, {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"de", "German"},        {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},
    {"et", "Estonian"},      {"eu", "Basque"},     {"fa", "Persian"},       {"fi", "Finnish"},
    {"fo", "Faroese"},       {"fr", "French"},     {"he", "Hebrew"},        {"hi", "Hindi"},
    {"hr", "SerboCroatian"}, {"hu", "Hungarian"},  {"id", "Indonesian"},    {"in", "Indonesian"},
    {"is", "Icelandic"},     {"it", "Italian"},    {"iw", "Hebrew"},        {"ja", "Japanese"},
    {"ko", "Korean"},        {"lt", "Lithuanian"}, {"lv", "Latvian"},       {"nb", "Norwegian"},
    {"nl", "Dutch"},         {"nn", "Norwegian"},  {"no", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},   {"ru", "Russian"},       {"sh", "SerboCroatian"},
    {"sk", "Slovak"},        {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"ur", "Urdu"},
    {"vi", "Vietnamese"},
};

// The cast matters in both helpers: passing a negative char to the cctype functions is undefined.
std::string Lower(std::string_view text) {
    std::string out;
    for (char c : text)
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Empty text answers false, which sends an empty locale to English.
bool IsLetters(std::string_view text) {
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

const char* ProcessEnvironment(const char* name) {
    return std::getenv(name);
}

} // namespace

std::string SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; some systems write "-" for "_".
    const std::string_view withoutModifier = locale.substr(0, locale.find('@'));
    // A find without a match gives npos, and substr then keeps the whole text, so a missing
    // modifier or codeset needs no branch: "sr_RS@latin" and "sr_RS" both leave "sr_RS".
    const std::string_view tag = withoutModifier.substr(0, withoutModifier.find('.'));
    const std::size_t split = tag.find_first_of("_-");
    const std::string language = Lower(tag.substr(0, split));
    const std::string region = split == std::string_view::npos ? std::string() : Lower(tag.substr(split + 1));
    // "POSIX" stops here for its length; "C.UTF-8" leaves "c", which passes and then matches no
    // table entry.
    if (!IsLetters(language) || language.size() > 3) return "English";

    // The region is everything after the first separator, so "zh-Hant-TW" gives "hant-tw", which
    // only the prefix test catches. Plain "zh" has an empty region and counts as simplified.
    if (language == "zh") {
        // Taiwan, Hong Kong and Macau write traditional characters; a script tag settles it too.
        if (region == "tw" || region == "hk" || region == "mo" || region.starts_with("hant"))
            return "ChineseTraditional";
        return "ChineseSimplified";
    }
    for (const LanguageCode& entry : LanguageCodes)
        if (entry.code == language) return std::string(entry.name);
    return "English";
}

EnvironmentDeviceLanguage::EnvironmentDeviceLanguage() : lookup(ProcessEnvironment) {}

EnvironmentDeviceLanguage::EnvironmentDeviceLanguage(Lookup lookupVariable)
    : lookup(std::move(lookupVariable)) {}

std::string EnvironmentDeviceLanguage::Locale() const {
    // Calling an empty std::function would throw.
    if (!lookup) return {};
    // An empty variable counts as unset, so LC_ALL="" still lets LANG decide.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = lookup(name); value && *value) return value;
    return {};
}

std::string EnvironmentDeviceLanguage::SystemLanguage() const {
    return SystemLanguageFromLocale(Locale());
}

} // namespace engine
