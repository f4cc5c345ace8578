#pragma once

// The localization runtime: the current language, the term tables of every language and the
// translation of a term for the current language.
//
// Term files: one JSON file per language in a folder, named after the language
// ("Spanish.json"). The file is an object of term -> text; a nested object is a category whose
// terms are read as "Category/Term". A file that is not valid JSON or holds anything but text
// and categories is refused whole and the language keeps the table it had.
//
// Lookup of a term:
//   1. the current language's text, right-to-left fixed for display when the language is
//      written right to left;
//   2. else English's text, as it is;
//   3. else the term itself (Translate) or nothing (TryGetTranslation).
// An empty text counts as no translation. Each term found missing is logged once.
//
// Languages: English always exists (it is the fallback, and with no table every term reads as
// itself); any other language exists once its table is loaded. Setting a language that does not
// exist is refused and keeps the current one. Main thread only.

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/events/Signal.h"

namespace engine {

class Localization {
public:
    enum class RightToLeftFix { Apply, Skip };

    static constexpr std::string_view BaseLanguage = "English";

    Localization() = default;
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The runtime the game uses.
    static Localization& Instance();

    // Loading. LoadFolder reads every "*.json" file of the folder; each broken file is logged
    // as an error naming it, the others still load, and the result lists every failure.
    static std::filesystem::path DefaultFolder(); // assets/localization
    Status LoadFolder(const std::filesystem::path& folder);
    Status LoadLanguageFile(const std::filesystem::path& file);
    // `source` names the text in error messages (a file path, a test's name).
    Status LoadLanguageFromText(std::string_view language, std::string_view jsonText,
                                std::string_view source);

    // Languages
    std::vector<std::string> Languages() const; // sorted, English included
    bool HasLanguage(std::string_view language) const;
    const std::string& CurrentLanguage() const { return current; }
    // Emits LanguageChanged when the language changes; refuses (and logs) an unknown language.
    Status SetCurrentLanguage(std::string_view language);
    static bool IsRightToLeftLanguage(std::string_view language);
    bool IsCurrentLanguageRightToLeft() const { return IsRightToLeftLanguage(current); }
    // Raised with the new language's name after it became current.
    Signal<const std::string&>& LanguageChanged() { return languageChanged; }

    // Terms
    std::string Translate(std::string_view term, RightToLeftFix fix = RightToLeftFix::Apply) const;
    bool TryGetTranslation(std::string_view term, std::string& translation,
                           RightToLeftFix fix = RightToLeftFix::Apply) const;
    // The terms of one language's table, sorted; empty for a language without a table.
    std::vector<std::string> Terms(std::string_view language) const;

    // Fonts. A font term's translation names the font asset of each language; the name is
    // answered only when that font is registered.
    void RegisterFont(std::string fontName);
    bool HasFont(std::string_view fontName) const;
    std::optional<std::string> LocalizedFont(std::string_view fontTerm) const;

    // Tables, fonts and notes dropped; English current again (without a signal). Subscribers
    // stay. For test fixtures.
    void Reset();

private:
    using TermTable = std::map<std::string, std::string, std::less<>>;

    const std::string* FindText(std::string_view language, std::string_view term) const;
    void WarnOnce(std::string message) const;

    std::map<std::string, TermTable, std::less<>> tables;
    std::string current{BaseLanguage};
    std::set<std::string, std::less<>> fonts;
    mutable std::set<std::string, std::less<>> warned; // missing-term notes already logged
    Signal<const std::string&> languageChanged;
};

} // namespace engine
