/*
 * Gives the game's shared enumerations explicit integer values and turns an enumerator into its
 * name through one switch per type. The functions are constexpr and hand out string literals, so
 * the text lives as long as the program and must not be freed. A new enumerator needs a case in
 * its switch as well, or it prints as an empty string.
 */
#pragma once

// Enumerations shared by every subsystem, with the names their values print as.

// Battle mode.
enum class GameplayType { Defence = 0, Attack = 1, Duel = 2 };

// Opponent of a level.
enum class BattleOpponentType { Bot = 0, Bonus = 1, Boss = 2 };

// Price currency of cards and packs.
enum class CurrencyType { Coin = 0, GoldBar = 1 };

// Kinds of enemy unit, used for kill counts, rewards and messages.
enum class EnemyTypes {
    FighterJet = 0,
    Helicopter = 1,
    BigPlane = 2,
    Warship = 3,
    Boat = 4,
    SmallBoat = 5,
    Vehicle = 6,
    Balloon = 7,
    Blimp = 8,
};

// Home page id.
enum class MenuPage {
    MapPage = 0,
    BasePage = 1,
    ShopPage = 2,
    ArmoryPage = 3,
    LeaderboardPage = 4,
    BattlePage = 5,
    SkillPage = 6,
    StrategyPage = 7,
    // The page ids run from 0 to 7 without a gap and this value follows them, so a table with one
    // entry per page has no slot for it.
    None = 8,
};

// The enumerator's name ("Defence", "ShopPage"...); "" for a value outside the enumeration.
constexpr const char* GameplayTypeName(GameplayType type) {
    switch (type) {
    case GameplayType::Defence:
        return "Defence";
    case GameplayType::Attack:
        return "Attack";
    case GameplayType::Duel:
        return "Duel";
    }
    return "";
}

constexpr const char* BattleOpponentTypeName(BattleOpponentType type) {
    switch (type) {
    case BattleOpponentType::Bot:
        return "Bot";
    case BattleOpponentType::Bonus:
        return "Bonus";
    case BattleOpponentType::Boss:
        return "Boss";
    }
    // Reached when an integer outside 0 to 2 was cast to the type: 3 matches no case and gives the
    // empty text. Without this return the function would run off its end, which is undefined
    // behaviour.
    return "";
}

constexpr const char* CurrencyTypeName(CurrencyType type) {
    switch (type) {
    case CurrencyType::Coin:
        return "Coin";
    case CurrencyType::GoldBar:
        return "GoldBar";
    }
    return "";
}

// The switch has no default label, which lets a compiler that checks enum switches warn about an
// enumerator without a case.
constexpr const char* EnemyTypesName(EnemyTypes type) {
    switch (type) {
    case EnemyTypes::FighterJet:
        return "FighterJet";
    case EnemyTypes::Helicopter:
        return "Helicopter";
    case EnemyTypes::BigPlane:
        return "BigPlane";
    case EnemyTypes::Warship:
        return "Warship";
    case EnemyTypes::Boat:
        return "Boat";
    case EnemyTypes::SmallBoat:
        return "SmallBoat";
    case EnemyTypes::Vehicle:
        return "Vehicle";
    case EnemyTypes::Balloon:
        return "Balloon";
    case EnemyTypes::Blimp:
        return "Blimp";
    }
    return "";
}

constexpr const char* MenuPageName(MenuPage page) {
    switch (page) {
    case MenuPage::MapPage:
        return "MapPage";
    case MenuPage::BasePage:
        return "BasePage";
    case MenuPage::ShopPage:
        return "ShopPage";
    case MenuPage::ArmoryPage:
        return "ArmoryPage";
    case MenuPage::LeaderboardPage:
        return "LeaderboardPage";
    case MenuPage::BattlePage:
        return "BattlePage";
    case MenuPage::SkillPage:
        return "SkillPage";
    case MenuPage::StrategyPage:
        return "StrategyPage";
    case MenuPage::None:
        return "None";
    }
    return "";
}
