/*
 * Loads term tables, keeps the current language and answers translations. Loading runs from
 * LoadFolder through LoadLanguageFile to LoadLanguageFromText, where AddTerms flattens nested
 * objects into one table that is stored only once it is complete. Translations go through
 * FindText, first for the current language and then for English, and Translate adds the logged
 * notes. SetCurrentLanguage stores the new name before it emits the signal, so a subscriber that
 * translates already gets the new language.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/localization/RightToLeft.h"

#ifndef FLAK_ASSETS_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define FLAK_ASSETS_DIR "assets"
#endif

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Languages written right to left, by the names the runtime uses.
constexpr std::string_view RightToLeftLanguages[] = {"Arabic", "Hebrew", "Persian", "Farsi", "Urdu"};

// Calls itself for each category with the path so far as prefix. It fills the table as it goes, so
// after a failure the table holds part of the terms and the caller must drop it.
Status AddTerms(const Json& object, const std::string& prefix,
                std::map<std::string, std::string, std::less<>>& table, std::string_view source) {
    for (const auto& [key, value] : object.items()) {
        const auto fail = [&](const std::string& why) {
            return Status::Fail(Str("Localization: '", source, "': ", why));
        };
        if (key.empty())
            return fail(Str("a term without a name in '", prefix.empty() ? "(top)" : prefix, "'"));
        const std::string term = prefix.empty() ? key : Str(prefix, "/", key);
        if (value.is_object()) {
            Status nested = AddTerms(value, term, table, source);
            if (!nested) return nested;
        } else if (value.is_string()) {
            // Two spellings can meet in one term: {"A/B": "x", "A": {"B": "y"}} yields "A/B"
            // twice, and emplace refuses the second.
            if (!table.emplace(term, value.get<std::string>()).second)
                return fail(Str("term '", term, "' is given twice"));
        } else {
            return fail(Str("term '", term, "' is ", value.type_name(), ", not text"));
        }
    }
    return Status::Success();
}

} // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

fs::path Localization::DefaultFolder() {
    return fs::path(FLAK_ASSETS_DIR) / "localization";
}

Status Localization::LoadFolder(const fs::path& folder) {
    // The error_code overloads report through ec instead of throwing.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Status missing =
            Status::Fail(Str("Localization: term folder '", folder.string(), "' does not exist"));
        Log::Error(missing.ErrorMessage());
        return missing;
    }
    std::vector<fs::path> files;
    // A failed increment sets ec and ends the loop; the files found up to then are still loaded,
    // and the failure joins the result below.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A code of its own, so that one entry that cannot be examined is skipped without ending
        // the listing.
        std::error_code fileEc;
        if (it->path().extension() == ".json" && it->is_regular_file(fileEc)) files.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the order of loading and of the messages
    // repeatable.
    std::sort(files.begin(), files.end());

    std::string failures;
    if (ec) failures = Str("Localization: cannot list '", folder.string(), "': ", ec.message());
    for (const fs::path& file : files) {
        Status loaded = LoadLanguageFile(file);
        if (loaded) continue;
        Log::Error(loaded.ErrorMessage());
        failures += (failures.empty() ? "" : "\n") + loaded.ErrorMessage();
    }
    return failures.empty() ? Status::Success() : Status::Fail(failures);
}

Status Localization::LoadLanguageFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    // On some platforms a directory opens as a stream without error, so the file type is tested
    // too.
    if (!in || !fs::is_regular_file(file, ec))
        return Status::Fail(Str("Localization: cannot read term file '", file.string(), "'"));
    std::ostringstream text;
    text << in.rdbuf();
    return LoadLanguageFromText(file.stem().string(), text.str(), file.string());
}

Status Localization::LoadLanguageFromText(std::string_view language, std::string_view jsonText,
                                          std::string_view source) {
    if (language.empty()) return Status::Fail(Str("Localization: '", source, "' has no language name"));
    Result<Json> parsed = ParseJson(jsonText);
    if (!parsed)
        return Status::Fail(Str("Localization: '", source, "' is not valid JSON: ", parsed.ErrorMessage()));
    Json json = std::move(parsed).Value();
    if (!json.is_object())
        return Status::Fail(
            Str("Localization: '", source, "' must hold an object of terms, not ", json.type_name()));

    // Filled apart from the stored tables, so a refused text leaves the language as it was.
    TermTable table;
    Status added = AddTerms(json, "", table, source);
    if (!added) return added;
    // Replaces the whole table: terms that only the old one had are gone, not merged.
    tables.insert_or_assign(std::string(language), std::move(table));
    return Status::Success();
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> names;
    for (const auto& [language, table] : tables)
        names.push_back(language);
    // Appended at the end, so the names need the sort that follows even though the map is ordered.
    if (!tables.contains(BaseLanguage)) names.emplace_back(BaseLanguage);
    std::sort(names.begin(), names.end());
    return names;
}

bool Localization::HasLanguage(std::string_view language) const {
    return language == BaseLanguage || tables.contains(language);
}

Status Localization::SetCurrentLanguage(std::string_view language) {
    if (!HasLanguage(language)) {
        Status unknown =
            Status::Fail(Str("Localization: unknown language '", language, "'; keeping '", current, "'"));
        Log::Warning(unknown.ErrorMessage());
        return unknown;
    }
    if (language == current) return Status::Success();
    current = std::string(language);
    // A copy, so every subscriber sees this change even if one of them sets another language.
    const std::string changed = current;
    languageChanged.Emit(changed);
    return Status::Success();
}

bool Localization::IsRightToLeftLanguage(std::string_view language) {
    return std::find(std::begin(RightToLeftLanguages), std::end(RightToLeftLanguages), language) !=
           std::end(RightToLeftLanguages);
}

// The pointer leads into the stored table and holds until that language is loaded again or Reset
// is called.
const std::string* Localization::FindText(std::string_view language, std::string_view term) const {
    const auto table = tables.find(language);
    if (table == tables.end()) return nullptr;
    const auto text = table->second.find(term);
    if (text == table->second.end() || text->second.empty()) return nullptr;
    return &text->second;
}

bool Localization::TryGetTranslation(std::string_view term, std::string& translation,
                                     RightToLeftFix fix) const {
    if (const std::string* text = FindText(current, term)) {
        translation = fix == RightToLeftFix::Apply && IsCurrentLanguageRightToLeft()
                          ? FixRightToLeft(*text, TextDirection::RightToLeft)
                          : *text;
        return true;
    }
    // English is written left to right, so its text is never passed to FixRightToLeft, even while
    // the current language is right to left. When nothing is found, the caller's string is left
    // untouched.
    if (const std::string* text = FindText(BaseLanguage, term)) {
        translation = *text;
        return true;
    }
    return false;
}

std::string Localization::Translate(std::string_view term, RightToLeftFix fix) const {
    std::string translation;
    if (term.empty()) return translation;
    // Asked separately because TryGetTranslation does not tell which table answered. With Spanish
    // current and a term found only in English, this is false, the English text is returned and
    // one note is logged.
    const bool inCurrent = FindText(current, term) != nullptr;
    if (TryGetTranslation(term, translation, fix)) {
        if (!inCurrent)
            WarnOnce(Str("Localization: term '", term, "' has no ", current, " text; showing English"));
        return translation;
    }
    WarnOnce(current == BaseLanguage
                 ? Str("Localization: term '", term, "' has no English text")
                 : Str("Localization: term '", term, "' has no ", current, " or English text"));
    return std::string(term);
}

std::vector<std::string> Localization::Terms(std::string_view language) const {
    std::vector<std::string> terms;
    // The map keeps its keys in order, which makes the result sorted.
    if (const auto table = tables.find(language); table != tables.end())
        for (const auto& [term, text] : table->second)
            terms.push_back(term);
    return terms;
}

void Localization::RegisterFont(std::string fontName) {
    fonts.insert(std::move(fontName));
}

bool Localization::HasFont(std::string_view fontName) const {
    return fonts.contains(fontName);
}

std::optional<std::string> Localization::LocalizedFont(std::string_view fontTerm) const {
    std::string fontName;
    // The name is compared with registered names, so it must stay as written; reordering it for
    // display would break the match. A term without a translation gives nothing and logs nothing.
    if (fontTerm.empty() || !TryGetTranslation(fontTerm, fontName, RightToLeftFix::Skip)) return std::nullopt;
    if (HasFont(fontName)) return fontName;
    WarnOnce(Str("Localization: font term '", fontTerm, "' names '", fontName,
                 "', which is not a registered font"));
    return std::nullopt;
}

void Localization::Reset() {
    tables.clear();
    fonts.clear();
    // Lets a note that was already logged appear again after the reset.
    warned.clear();
    current = std::string(BaseLanguage);
}

void Localization::WarnOnce(std::string message) const {
    // The set compares whole messages, so a term missing in two languages is noted once for each.
    if (warned.insert(message).second) Log::Warning(message);
}

} // namespace engine
