/*
 * Holds the authored look of the end screen and the mission map as plain data, with member
 * initializers as the built-in values. Each struct pairs its members with JSON keys through a
 * static Fields() table of member pointers, and the two larger structs nest Caption for their
 * texts. Nothing here loads or builds anything: code that uses these structs fills them through
 * the tables, then reads the members and calls Resolve() on the captions.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "game/progression/AuthoredJson.h"

// A caption as authored: a localization term (translated when the scene is built) or, without
// one, a plain text.
struct Caption {
    // Keep term ahead of text: the defaults below, such as {"", "MISSION FAILED"}, fill the
    // members by position, so swapping the two would turn plain texts into terms without a compile
    // error.
    std::string term;
    std::string text;

    // Returns a string of its own and leaves the caption unchanged, so a text already resolved
    // does not follow later changes to term or text.
    std::string Resolve() const;

    static constexpr auto Fields() {
        return engine::JsonFields<Caption>("Caption", engine::Field("term", &Caption::term),
                                           engine::Field("text", &Caption::text));
    }
};

// The end screen's captions and pictures ("OldBattleEndView" of the asset).
struct EndScreenValues {
    std::string background = "end_screen_background";
    Caption loseTitle{"", "MISSION FAILED"};
    Caption noThanks{"", "NO, THANKS"};
    Caption multiplyX2{"", "x2"};
    Caption multiply{"", "MULTIPLY"};
    Caption duelVictory{"", "VICTORY!"};
    Caption duelDefeat{"", "DEFEAT"};
    // Given by its localization term, not by its wording as the captions around it are.
    Caption kills{"Kill", ""};
    Caption rankUp{"", "RANK UP!"};
    std::string coinIcon = "icon_coin";
    std::string goldIcon = "icon_gold_bar";
    std::string lootIcon = "icon_loot";
    std::string diamondIcon = "icon_diamond";
    std::string starIcon = "icon_star";
    // The entries have no keys of their own, so position alone tells them apart: 1 minute, 5
    // minutes, 1 hour.
    std::vector<std::string> speedupIcons{"icon_speedup_1m", "icon_speedup_5m", "icon_speedup_1h"};
    std::string gunIconNormalBackground = "gun_frame";
    std::string gunIconUnlockedBackground = "gun_frame_unlocked";
    std::string arrow = "multiplier_arrow";
    std::string rankBarFill = "rank_bar_fill";

    static constexpr auto Fields() {
        using V = EndScreenValues;
        // The quoted names are the asset's keys. Renaming a member leaves its key as it was, and a
        // new member needs its own entry here to be read from JSON.
        return engine::JsonFields<V>(
            "OldBattleEndView", engine::Field("background", &V::background),
            engine::Field("loseTitle", &V::loseTitle), engine::Field("noThanks", &V::noThanks),
            engine::Field("multiplyX2", &V::multiplyX2), engine::Field("multiply", &V::multiply),
            engine::Field("duelVictory", &V::duelVictory), engine::Field("duelDefeat", &V::duelDefeat),
            engine::Field("kills", &V::kills), engine::Field("rankUp", &V::rankUp),
            engine::Field("coinIcon", &V::coinIcon), engine::Field("goldIcon", &V::goldIcon),
            engine::Field("lootIcon", &V::lootIcon), engine::Field("diamondIcon", &V::diamondIcon),
            engine::Field("starIcon", &V::starIcon), engine::Field("speedupIcons", &V::speedupIcons),
            engine::Field("gunIconNormalBackground", &V::gunIconNormalBackground),
            engine::Field("gunIconUnlockedBackground", &V::gunIconUnlockedBackground),
            engine::Field("arrow", &V::arrow), engine::Field("rankBarFill", &V::rankBarFill));
    }
};

// The mission map's pages ("MapManager" of the asset): how many, and where each page's level
// buttons stand on it, in path order (every page holds that many buttons).
struct MapValues {
    int pages = 2;
    // The list's length is also the number of buttons per page: these five positions on 2 pages
    // make 10 level buttons, in a straight column 250 units apart.
    std::vector<engine::Vector2> buttonPositions{{0, -500}, {0, -250}, {0, 0}, {0, 250}, {0, 500}};
    int dotsPerButton = 3; // path dots between a button and the one before it
    std::string dot = "map_dot";
    std::string missionIcon = "map_icon_mission";
    std::string missionCompletedIcon = "map_icon_completed";
    std::string bossIcon = "map_icon_boss";
    std::string bonusIcon = "map_icon_bonus";
    std::string triangle = "map_triangle";
    // Separate from the end screen's goldIcon, which has the same default; changing one leaves the
    // other.
    std::string goldIcon = "icon_gold_bar";
    Caption exit{"", "ISLAND"};

    static constexpr auto Fields() {
        using V = MapValues;
        // buttonPositions is the one entry with an explicit converter, Vector2ListField, for its
        // list of vectors.
        return engine::JsonFields<V>(
            "MapManager", engine::Field("pages", &V::pages),
            engine::Field("buttonPositions", &V::buttonPositions, AuthoredJson::Vector2ListField{}),
            engine::Field("dotsPerButton", &V::dotsPerButton), engine::Field("dot", &V::dot),
            engine::Field("missionIcon", &V::missionIcon),
            engine::Field("missionCompletedIcon", &V::missionCompletedIcon),
            engine::Field("bossIcon", &V::bossIcon), engine::Field("bonusIcon", &V::bonusIcon),
            engine::Field("triangle", &V::triangle), engine::Field("goldIcon", &V::goldIcon),
            engine::Field("exit", &V::exit));
    }
};
