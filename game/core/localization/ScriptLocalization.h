#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
class Text;
}

// The localization terms that code reads directly, one getter per term, over the engine's
// localization runtime. A getter returns its term's text in the current language (right-to-left
// text reordered for display), falling back to English and then to the term itself.
//
// Terms that come from data (card names and descriptions, stat labels, league names, reward
// labels) are read with Localize. The term files live in assets/localization/, one per language;
// a getter's term must be present in every one of them.
class ScriptLocalization {
public:
    // Term getters
    static std::string Rank();
    static std::string Boss();
    static std::string Mission();
    static std::string FIGHTER_JETS();
    static std::string HELICOPTERS();
    static std::string PLANES();
    static std::string SHIPS();
    static std::string SMALL_BOATS();
    static std::string LVL();
    static std::string Reach_Mission();
    static std::string DON_T_WAIT__();
    static std::string Level();
    static std::string Go_To_Armory();
    static std::string New_Skin();
    static std::string Go_to_Preview();
    static std::string ADs();
    static std::string Watch();
    static std::string Kill();
    static std::string Units();
    static std::string Completed_();
    static std::string NEW_WAVE();
    static std::string of();
    static std::string You();
    static std::string No_ad_video_available_now();
    static std::string fonts();
    static std::string Day();
    static std::string Leaderboard_will_unlock_at_mission(); // "{0}": the mission number
    static std::string AVAILABLE_IN_();
    static std::string AD_SPINS_LEFT_();
    static std::string Ad_spins_are_not_charged_yet();
    static std::string FREE_DAILY_SPINS_LEFT();
    static std::string Multiply_by_amount(); // "{0}": the multiplier
    static std::string GET_EXTRA_COINS();
    static std::string GET_EXTRA_DIAMONDS();
    static std::string duel_battle_unlock_message(); // "{0}": the unlock mission
    static std::string TIME_IS_UP_();
    static std::string Rocket_Approaching();
    static std::string Rockets_per_second();
    static std::string SPREAD_GUN();
    static std::string Single_Rocket();

    // Every term a getter reads, in the order of the getters above.
    static std::span<const std::string_view> GetterTerms();

    // Translation of any term, as the getters do it.
    static std::string Localize(std::string_view term);

    // Sets a label's text (already translated) and, when a font term is given, the font that
    // term names in the current language. Callers pass fonts() as the font term; the name of a
    // registered font is taken as it is. A font term naming no registered font keeps the
    // label's font.
    static void SetLocalizedText(engine::Text& text, std::string_view value, std::string_view fontTerm);

    // Fills the "{0}", "{1}", ... placeholders of a translated format text with the arguments
    // ("{{" and "}}" stand for braces). A placeholder without an argument is kept as written.
    template <class... Args> static std::string Format(std::string_view format, const Args&... args) {
        const std::vector<std::string> texts{engine::Str(args)...};
        return FormatWith(format, texts);
    }
    static std::string FormatWith(std::string_view format, std::span<const std::string> args);
};
