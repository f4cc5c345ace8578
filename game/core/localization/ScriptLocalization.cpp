/*
 * Looks up fixed terms in the engine's localization runtime and writes translated texts to labels.
 * Each getter passes its own literal to Localize, and the same spelling stands again in Terms, so
 * the two must change together. FormatWith fills arguments into a text that has already been
 * translated, in one pass over its characters. Nothing is stored here: the current language and
 * the fonts belong to the engine's Localization singleton, which is asked on each call.
 */
#include "game/core/localization/ScriptLocalization.h"

#include <charconv>

#include "engine/localization/Localization.h"
#include "engine/ui/Text.h"

namespace {

// In the order of the getters.
constexpr std::string_view Terms[] = {
    "Rank",
    "Boss",
    "Mission",
    "FIGHTER JETS",
    "HELICOPTERS",
    "PLANES",
    "SHIPS",
    "SMALL BOATS",
    "LVL",
    "Reach Mission",
    "DON'T WAIT !",
    "Level",
    "Go To Armory",
    "New Skin",
    "Go to Preview",
    "ADs",
    "Watch",
    "Kill",
    "Units",
    "Completed!",
    "NEW WAVE",
    "of",
    "You",
    "No ad video available now",
    "fonts",
    "Day",
    "Leaderboard will unlock at mission",
    "AVAILABLE IN:",
    "AD SPINS LEFT:",
    "Ad spins are not charged yet",
    "FREE DAILY SPINS LEFT",
    "Multiply_by_amount",
    "GET EXTRA COINS",
    "GET EXTRA DIAMONDS",
    "duel battle unlock message",
    "TIME IS UP!",
    "Rocket Approaching",
    "Rockets per second",
    "SPREAD GUN",
    "Single Rocket",
};

} // namespace

std::string ScriptLocalization::Rank() {
    return Localize("Rank");
}
std::string ScriptLocalization::Boss() {
    return Localize("Boss");
}
std::string ScriptLocalization::Mission() {
    return Localize("Mission");
}
std::string ScriptLocalization::FIGHTER_JETS() {
    return Localize("FIGHTER JETS");
}
std::string ScriptLocalization::HELICOPTERS() {
    return Localize("HELICOPTERS");
}
std::string ScriptLocalization::PLANES() {
    return Localize("PLANES");
}
std::string ScriptLocalization::SHIPS() {
    return Localize("SHIPS");
}
std::string ScriptLocalization::SMALL_BOATS() {
    return Localize("SMALL BOATS");
}
std::string ScriptLocalization::LVL() {
    return Localize("LVL");
}
std::string ScriptLocalization::Reach_Mission() {
    return Localize("Reach Mission");
}
// The literal is the key, not the method name, which cannot hold the apostrophe, the spaces or the
// mark. The space before the mark belongs to the key.
std::string ScriptLocalization::DON_T_WAIT__() {
    return Localize("DON'T WAIT !");
}
std::string ScriptLocalization::Level() {
    return Localize("Level");
}
std::string ScriptLocalization::Go_To_Armory() {
    return Localize("Go To Armory");
}
std::string ScriptLocalization::New_Skin() {
    return Localize("New Skin");
}
std::string ScriptLocalization::Go_to_Preview() {
    return Localize("Go to Preview");
}
std::string ScriptLocalization::ADs() {
    return Localize("ADs");
}
std::string ScriptLocalization::Watch() {
    return Localize("Watch");
}
std::string ScriptLocalization::Kill() {
    return Localize("Kill");
}
std::string ScriptLocalization::Units() {
    return Localize("Units");
}
std::string ScriptLocalization::Completed_() {
    return Localize("Completed!");
}
std::string ScriptLocalization::NEW_WAVE() {
    return Localize("NEW WAVE");
}
std::string ScriptLocalization::of() {
    return Localize("of");
}
std::string ScriptLocalization::You() {
    return Localize("You");
}
std::string ScriptLocalization::No_ad_video_available_now() {
    return Localize("No ad video available now");
}
// Goes through the same translation as a text, so the result is already the current language's
// value. SetLocalizedText therefore tests it as a registered font name before it tries it as a
// term.
std::string ScriptLocalization::fonts() {
    return Localize("fonts");
}
std::string ScriptLocalization::Day() {
    return Localize("Day");
}
std::string ScriptLocalization::Leaderboard_will_unlock_at_mission() {
    return Localize("Leaderboard will unlock at mission");
}
std::string ScriptLocalization::AVAILABLE_IN_() {
    return Localize("AVAILABLE IN:");
}
std::string ScriptLocalization::AD_SPINS_LEFT_() {
    return Localize("AD SPINS LEFT:");
}
std::string ScriptLocalization::Ad_spins_are_not_charged_yet() {
    return Localize("Ad spins are not charged yet");
}
std::string ScriptLocalization::FREE_DAILY_SPINS_LEFT() {
    return Localize("FREE DAILY SPINS LEFT");
}
// Comes back with its placeholder still open; the caller fills it with Format.
std::string ScriptLocalization::Multiply_by_amount() {
    return Localize("Multiply_by_amount");
}
std::string ScriptLocalization::GET_EXTRA_COINS() {
    return Localize("GET EXTRA COINS");
}
std::string ScriptLocalization::GET_EXTRA_DIAMONDS() {
    return Localize("GET EXTRA DIAMONDS");
}
std::string ScriptLocalization::duel_battle_unlock_message() {
    return Localize("duel battle unlock message");
}
std::string ScriptLocalization::TIME_IS_UP_() {
    return Localize("TIME IS UP!");
}
std::string ScriptLocalization::Rocket_Approaching() {
    return Localize("Rocket Approaching");
}
std::string ScriptLocalization::Rockets_per_second() {
    return Localize("Rockets per second");
}
std::string ScriptLocalization::SPREAD_GUN() {
    return Localize("SPREAD GUN");
}
std::string ScriptLocalization::Single_Rocket() {
    return Localize("Single Rocket");
}

// The span views the static array above, so it stays valid for the whole run.
std::span<const std::string_view> ScriptLocalization::GetterTerms() {
    return Terms;
}

// The returned string is a copy in the language of this moment; it does not follow a later change
// of language, so the caller has to ask again.
std::string ScriptLocalization::Localize(std::string_view term) {
    return engine::Localization::Instance().Translate(term, engine::Localization::RightToLeftFix::Apply);
}

void ScriptLocalization::SetLocalizedText(engine::Text& text, std::string_view value,
                                          std::string_view fontTerm) {
    text.SetText(std::string(value));
    if (fontTerm.empty()) return;
    const engine::Localization& localization = engine::Localization::Instance();
    // A registered font name is tried first and wins over a term of the same spelling. If neither
    // lookup succeeds, the label has its new text and its old font.
    if (localization.HasFont(fontTerm)) {
        text.SetFont(std::string(fontTerm));
    } else if (std::optional<std::string> font = localization.LocalizedFont(fontTerm)) {
        text.SetFont(*font);
    }
}

// With the arguments "3" and "10", "{0} of {1}" gives "3 of 10"; with "3" alone it gives "3 of
// {1}". Arguments are appended without being scanned, so braces inside them are neither filled nor
// reduced.
std::string ScriptLocalization::FormatWith(std::string_view format, std::span<const std::string> args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" whatever the
        // arguments are. The extra step of i skips the second brace of the pair.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                const auto [end, error] =
                    std::from_chars(digits.data(), digits.data() + digits.size(), index);
                // Everything between the braces has to be an index: "{}", "{x}", "{-1}" and
                // "{0:n}" fail here, as does a number too large for size_t. The comparison of end
                // with the last digit is what rejects trailing characters.
                if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size() &&
                    index < args.size()) {
                    out += args[index];
                    // i is left on the closing brace, and the loop's own increment steps past it.
                    i = close;
                    continue;
                }
            }
        }
        // A brace that opened no valid placeholder also ends up here. Only that one character is
        // copied, so a placeholder further on is still found: with the argument "A", "{x{0}}"
        // gives "{xA}".
        out += c;
    }
    return out;
}
