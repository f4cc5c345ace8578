#pragma once

#include <string>

#include "engine/json/JsonFields.h"
#include "game/records/ArmoryData.h"
#include "game/records/DailyRewardsData.h"
#include "game/records/FortuneWheelData.h"
#include "game/records/HomeBaseData.h"
#include "game/records/ShopData.h"
#include "game/records/SkillData.h"

// The saved game, stored whole under "game_data". Keys are the field names in this order. A
// new record holds a new instance of every nested record, so none is ever missing; a stored
// text without some key keeps the new record's value for it.
struct GameData {
    int coinsAmount = 0; // a first save starts with 500
    int xpAmount = 0;    // kept; nothing changes it
    int diamondsAmount = 0;
    int goldAmount = 0; // gold bars, the premium currency
    int skipitsAmount = 0;
    std::string username = "YOU"; // a first save takes the translation of "You"
    int duelNumberTotal = -1;
    int duelNumberWon = 0;
    int leagueIndex = 0;
    int oldRankIndex = 0;
    int rankPoints = 0;  // points within the rank
    int baseLevel = 0;   // level of the built-up home base
    int levelNumber = 0; // completed ordinary defence levels; 0: the next battle is the onboarding
    int attackLevelNumber = 0;
    int bossLevelNumber = 0;
    int bonusLevelNumber = 0;
    int totalLevelNumber = 0; // completed defence levels of every kind
    int totalNumberOfAttackGameModeSessions = -1;
    int totalNumberOfDefenceGameModeSessions = 0; // defence and duel battles started
    int completedBossLevelsAmount = 0;            // kept; nothing changes it
    int completedBonusLevelsAmount = 0;           // kept; nothing changes it
    int playerProfilePicIndex = 0;
    // Kept in the record only: the switches start from their defaults at every launch.
    bool MusicEnabled = false;
    bool SFXEnabled = false;
    bool HapticEnabled = false;
    ArmoryData armoryData;
    HomeBaseData homeBaseData;
    ShopData shopData;
    SkillData skillData;
    FortuneWheelData fortuneWheelData;
    DailyRewardsData dailyRewardsData;

    bool operator==(const GameData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<GameData>(
            "GameData", engine::Field("coinsAmount", &GameData::coinsAmount),
            engine::Field("xpAmount", &GameData::xpAmount),
            engine::Field("diamondsAmount", &GameData::diamondsAmount),
            engine::Field("goldAmount", &GameData::goldAmount),
            engine::Field("skipitsAmount", &GameData::skipitsAmount),
            engine::Field("username", &GameData::username),
            engine::Field("duelNumberTotal", &GameData::duelNumberTotal),
            engine::Field("duelNumberWon", &GameData::duelNumberWon),
            engine::Field("leagueIndex", &GameData::leagueIndex),
            engine::Field("oldRankIndex", &GameData::oldRankIndex),
            engine::Field("rankPoints", &GameData::rankPoints),
            engine::Field("baseLevel", &GameData::baseLevel),
            engine::Field("levelNumber", &GameData::levelNumber),
            engine::Field("attackLevelNumber", &GameData::attackLevelNumber),
            engine::Field("bossLevelNumber", &GameData::bossLevelNumber),
            engine::Field("bonusLevelNumber", &GameData::bonusLevelNumber),
            engine::Field("totalLevelNumber", &GameData::totalLevelNumber),
            engine::Field("totalNumberOfAttackGameModeSessions",
                          &GameData::totalNumberOfAttackGameModeSessions),
            engine::Field("totalNumberOfDefenceGameModeSessions",
                          &GameData::totalNumberOfDefenceGameModeSessions),
            engine::Field("completedBossLevelsAmount", &GameData::completedBossLevelsAmount),
            engine::Field("completedBonusLevelsAmount", &GameData::completedBonusLevelsAmount),
            engine::Field("playerProfilePicIndex", &GameData::playerProfilePicIndex),
            engine::Field("MusicEnabled", &GameData::MusicEnabled),
            engine::Field("SFXEnabled", &GameData::SFXEnabled),
            engine::Field("HapticEnabled", &GameData::HapticEnabled),
            engine::Field("armoryData", &GameData::armoryData),
            engine::Field("homeBaseData", &GameData::homeBaseData),
            engine::Field("shopData", &GameData::shopData), engine::Field("skillData", &GameData::skillData),
            engine::Field("fortuneWheelData", &GameData::fortuneWheelData),
            engine::Field("dailyRewardsData", &GameData::dailyRewardsData));
    }
};
