/*
 * Builds filled-in records from fixed numbers and loop indexes alone, with no clock or random
 * source, so two calls give equal results. That lets a test store one FullGameData and later
 * compare what it read back with a fresh call. The record builders each start from a default
 * record, fill it in place and return it by value. Guid and Stamp supply them with repeatable id
 * and time texts.
 */
#pragma once

// Saved records as a late-game player has them: every card, offer and building record in use,
// every list filled. Shared by the save tests and the save benchmark.

#include <cstdio>
#include <string>

#include "game/records/GameData.h"
#include "game/records/LeaderboardCache.h"
#include "game/records/StrategyData.h"

namespace late_game {

// Overwrites each '0' of the pattern with the low four bits of a running value as a hex digit; the
// dashes, the 4 and the 8 stay. The unsigned arithmetic may wrap, which is well defined. Guid(0)
// starts from 0x9E3779B1, so its text opens with "1674d230-".
inline std::string Guid(int n) {
    static const char* const Hex = "0123456789abcdef";
    std::string guid = "00000000-0000-4000-8000-000000000000";
    unsigned value = 2654435761u * static_cast<unsigned>(n + 1);
    for (char& c : guid)
        if (c == '0') {
            c = Hex[value & 15u];
            value = value * 1103515245u + 12345u;
        }
    return guid;
}

// A local "yyyy-MM-dd HH:mm:ss" time stamp.
inline std::string Stamp(int day, int hour) {
    char text[32];
    // Months are 28 days long here, so the day exists in every real month. Stamp(200, 12): 200 /
    // 28 is 7, giving month 8, and 200 % 28 is 4, giving day 5, so "2024-08-05 12:15:42".
    std::snprintf(text, sizeof text, "2024-%02d-%02d %02d:15:42", day / 28 % 12 + 1, day % 28 + 1, hour % 24);
    return text;
}

inline GameData FullGameData() {
    GameData game;
    game.coinsAmount = 1'284'530;
    game.xpAmount = 0;
    game.diamondsAmount = 342;
    game.goldAmount = 1'875;
    game.skipitsAmount = 27;
    game.username = "Sky Marshal \"Ace\" Ünal";
    game.duelNumberTotal = 214;
    game.duelNumberWon = 131;
    game.leagueIndex = 6;
    game.oldRankIndex = 38;
    game.rankPoints = 1'730;
    game.baseLevel = 9;
    game.levelNumber = 402;
    game.attackLevelNumber = 96;
    game.bossLevelNumber = 81;
    game.bonusLevelNumber = 0;
    game.totalLevelNumber = 483;
    game.totalNumberOfAttackGameModeSessions = 119;
    game.totalNumberOfDefenceGameModeSessions = 731;
    game.playerProfilePicIndex = 11;

    ArmoryData& armory = game.armoryData;
    for (std::size_t i = 0; i < ArmoryCardIds.size(); ++i) {
        const int n = static_cast<int>(i);
        CardData& card = armory.CardAt(i);
        card.isEquipped = i % 6 == 0;
        card.isUnlocked = true;
        card.isPurchased = i % 7 != 3;
        // Runs from -2 to 47, so the saved values include a negative amount: card 0 gets -2, card
        // 1 gets 35.
        card.collectedCardsAmount = (n * 37) % 50 - 2;
        card.watchedRVAmount = n % 5;
        card.currentUpgradeLevel = 3 + (n * 5) % 17;
        card.numberOfBattlesPlayed = 40 + n * 23;
        card.totalKillsAmount = 900 + n * 517;
        const int skins = 2 + n % 4;
        // Each card draws its skin ids from its own block of ten seeds, and the equipped skin is
        // the last one unlocked below: card 3 has 5 skins, seeds 30 to 34, and equips seed 34.
        card.skinData.equipedSkin = Guid(n * 10 + skins - 1);
        for (int s = 0; s < skins; ++s) {
            card.skinData.unlockedSkins.push_back(Guid(n * 10 + s));
            card.skinData.skinsWatchedRVAmounts.push_back((n + s) % 6);
        }
    }
    armory.BulletSpeedLevel = 0;
    armory.missilesAmount = 17;
    armory.missileTutorialCompleted = true;
    // The order matters: a round-trip test reads the entry at index 1. Floats of this size step by
    // 2, so 21'988'100.5f is already 21,988,100 before anything is saved.
    armory.TemporaryEquippedArmoryCardInfos = {
        {"bigContinuousLaser", "ciws", 21'987'654.0f, 600.0f},
        {"packedrocket", "singlerocket", 214},
        {"drone3", 88},
        {"helper2", 21'988'100.5f, 300.0f},
    };

    ShopData& shop = game.shopData;
    for (ShopOfferData* offer :
         {&shop.everything_offer_data, &shop.spreadgun_offer_data, &shop.grouped_guns1_data,
          &shop.grouped_guns2_data, &shop.grouped_guns3_data, &shop.boosters_offer_data})
        offer->isPurchased = true;
    shop.rvChestData.usedAmount = 64;
    for (int i = 0; i < 5; ++i)
        shop.rvChestData.lastRvChestOfferUsedTimes.push_back(Stamp(200, 8 + i));
    shop.rvChestData.lastUsedTime = Stamp(200, 12);
    shop.dailyOfferData.lastGeneratedDate = Stamp(201, 0);
    shop.dailyOfferData.offeredCards = {{"napalmThrower", true}, {"drone2", false}, {"purplebullet", false}};

    // 7 and 24 share no factor, so this gives each index from 0 to 23 once, out of order: 0, 7,
    // 14, 21, 4 and so on.
    for (int i = 0; i < 24; ++i)
        game.skillData.purchasedSkillIndexes.push_back((i * 7) % 24);

    HomeBaseData& base = game.homeBaseData;
    base.isBaseDestroyed = true;
    base.previousAttackTime = 1'717'000'123.0;
    base.previousTotalNumberOfDefenceGameModeSessions = 725;
    base.numberOfAttacksOnBase = 33;
    for (int i = 0; i < 16; ++i)
        base.unlockedBaseItemGuids.push_back(Guid(1000 + i));
    for (int i = 0; i < 10; ++i)
        base.attackedEnemyDatas.push_back({i % 12, 40 + i * 3, 20 + i, 5 + i % 3, 1 + i * 17, i % 3 == 0});

    game.fortuneWheelData = {Stamp(201, 9), Stamp(201, 10), 2};

    DailyRewardsData& daily = game.dailyRewardsData;
    daily.firstSignInDate = Stamp(3, 7);
    daily.lastSignInDate = Stamp(201, 9);
    for (int day = 1; day <= 28; ++day)
        daily.collectedRewardDays.push_back(day);
    daily.signInsAmount = 187;
    return game;
}

inline StrategyData FullStrategyData() {
    StrategyData strategy;
    strategy.resources = {125'400.5f, 88'210.25f, 4'310.0f, 97.0f};
    strategy.speedups = {14, 6, 2, true};
    strategy.enemyAttack = {true, Stamp(201, 6), 11, true, false};
    strategy.questData = {{41, 42, 44}, 44, true};
    strategy.tutorialData = {23, false, true};
    strategy.lastSessionDateTime = Stamp(201, 11);
    int n = 0;
    for (BuildingData* building :
         {&strategy.commandCenter_data, &strategy.airport_data, &strategy.oilFactory_data,
          &strategy.oilPlatform_data, &strategy.metalFactory_data, &strategy.energyFactory_1_data,
          &strategy.energyFactory_2_data, &strategy.militaryWarehouse_data, &strategy.defenceTower_data,
          &strategy.shopBuilding_data, &strategy.armoryBuilding_data}) {
        // Counts from 1, so the upgrade timer runs for buildings 4 and 8. Building 4 gets five
        // sub-items and building 5 gets one; both sub-item lists always have the same length.
        ++n;
        building->isUpgradeTimerWorking = n % 4 == 0;
        building->timerStartDateTime = Stamp(190 + n, n % 24);
        for (int s = 0; s < 1 + n % 5; ++s) {
            building->unlockedSubItems.push_back(s);
            building->subItemLevels.push_back((s + n) % 6);
        }
        building->isUnlocked = true;
        building->isBuilt = true;
        building->currentLevel = 2 + n % 8;
    }
    return strategy;
}

inline LeaderboardCache FullLeaderboardCache() {
    LeaderboardCache cache;
    // Scores fall by 9 from 700 to 268; entry 32 has 412, the same as the player's own amount
    // below.
    for (int i = 0; i < 49; ++i)
        cache.LeaderboardUsers.push_back({(i * 13) % 300, i % 24, static_cast<float>(700 - i * 9)});
    cache.playerStarsAmount = 412.0f;
    return cache;
}

} // namespace late_game
