#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"

// One generated opponent: saved in the revenge list, also used unsaved for the attack list.
struct AttackedEnemyData {
    int profilePicIndex = 0; // into the default avatar pool
    int usernameIndex = 0;   // into the generated-name pool
    int rankIndex = 0;       // into the rank list
    int leagueIndex = 0;     // into the league ladder
    int leaguePlace = 0;     // place shown in the league, 1 to 189
    bool isRevenged = false; // a revenge battle against this entry has been started

    bool operator==(const AttackedEnemyData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<AttackedEnemyData>(
            "AttackedEnemyData", engine::Field("profilePicIndex", &AttackedEnemyData::profilePicIndex),
            engine::Field("usernameIndex", &AttackedEnemyData::usernameIndex),
            engine::Field("rankIndex", &AttackedEnemyData::rankIndex),
            engine::Field("leagueIndex", &AttackedEnemyData::leagueIndex),
            engine::Field("leaguePlace", &AttackedEnemyData::leaguePlace),
            engine::Field("isRevenged", &AttackedEnemyData::isRevenged));
    }
};

// The home base's saved record, nested in the saved game.
struct HomeBaseData {
    bool isBaseDestroyed = false;
    // Seconds from 1970-01-01 00:00:00 to the local clock time, without time-zone conversion.
    double previousAttackTime = 0.0;
    int previousTotalNumberOfDefenceGameModeSessions =
        0; // defence sessions when the countdown last restarted
    int numberOfAttacksOnBase = 0;
    std::vector<std::string> unlockedBaseItemGuids;
    std::vector<AttackedEnemyData> attackedEnemyDatas; // the revenge list of the last destruction

    // Some entry of the revenge list is not yet revenged.
    bool AnyRevengeEnemyAvailable() const;

    bool operator==(const HomeBaseData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<HomeBaseData>(
            "HomeBaseData", engine::Field("isBaseDestroyed", &HomeBaseData::isBaseDestroyed),
            engine::Field("previousAttackTime", &HomeBaseData::previousAttackTime),
            engine::Field("previousTotalNumberOfDefenceGameModeSessions",
                          &HomeBaseData::previousTotalNumberOfDefenceGameModeSessions),
            engine::Field("numberOfAttacksOnBase", &HomeBaseData::numberOfAttacksOnBase),
            engine::Field("unlockedBaseItemGuids", &HomeBaseData::unlockedBaseItemGuids),
            engine::Field("attackedEnemyDatas", &HomeBaseData::attackedEnemyDatas));
    }
};
