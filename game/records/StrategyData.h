#pragma once

// The strategy layer's saved document and its records, stored whole under "strategy_data".
// Keys are the field names in declaration order; a building's record is the field named
// after the building id followed by "_data".

#include <string>
#include <vector>

#include "engine/json/JsonFields.h"

// Values are saved and configured as these numbers.
enum class StrategyCurrencyType : int { oil = 0, metal = 1, energy = 2, diamond = 3 };
enum class SpeedupType : int { oneMin = 0, fiveMin = 1, oneHour = 2 };
enum class StrategyBuildingType : int {
    CommandCenter = 0,
    OilFactory = 1,
    MetalFactory = 2,
    EnergyFactory = 3,
    Airport = 4,
    MilitaryWarehouse = 5,
    OilPlatform = 6,
    DefenceTower = 7,
    Shop = 8,
    Armory = 9,
};

// "oneMin", "fiveMin", "oneHour"; the decimal number for a value outside the enum. Analytics
// send this text.
std::string SpeedupTypeName(SpeedupType type);

// The layer's currencies; also the tally of offline earnings.
struct StrategyResources {
    float oil = 0.0f;
    float metal = 0.0f;
    float energy = 0.0f;
    float diamond = 0.0f;

    bool operator==(const StrategyResources&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<StrategyResources>("StrategyResources",
                                                     engine::Field("oil", &StrategyResources::oil),
                                                     engine::Field("metal", &StrategyResources::metal),
                                                     engine::Field("energy", &StrategyResources::energy),
                                                     engine::Field("diamond", &StrategyResources::diamond));
    }
};

// Speedup cards by size; also the count of speedups collected in a battle.
struct SpeedupsData {
    int speedup_1_amount = 0;        // oneMin
    int speedup_2_amount = 0;        // fiveMin
    int speedup_3_amount = 0;        // oneHour
    bool speedupsIntroduced = false; // the inventory button has been revealed

    bool operator==(const SpeedupsData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<SpeedupsData>(
            "SpeedupsData", engine::Field("speedup_1_amount", &SpeedupsData::speedup_1_amount),
            engine::Field("speedup_2_amount", &SpeedupsData::speedup_2_amount),
            engine::Field("speedup_3_amount", &SpeedupsData::speedup_3_amount),
            engine::Field("speedupsIntroduced", &SpeedupsData::speedupsIntroduced));
    }
};

// The timed enemy attack.
struct EnemyAttackData {
    bool isAttackActive = false;       // the attack's countdown runs
    std::string timerStartDateTime;    // local start of the current attack's countdown
    int attackIndex = -1;              // current or last attack configuration; -1 before the first
    bool isRewardNotClaimed = false;   // set when an attack starts, cleared when claimed
    bool isRequirementReached = false; // cleared when an attack starts

    bool operator==(const EnemyAttackData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<EnemyAttackData>(
            "EnemyAttackData", engine::Field("isAttackActive", &EnemyAttackData::isAttackActive),
            engine::Field("timerStartDateTime", &EnemyAttackData::timerStartDateTime),
            engine::Field("attackIndex", &EnemyAttackData::attackIndex),
            engine::Field("isRewardNotClaimed", &EnemyAttackData::isRewardNotClaimed),
            engine::Field("isRequirementReached", &EnemyAttackData::isRequirementReached));
    }
};

// The rolling quests.
struct QuestData {
    std::vector<int> currentQuestsIndexes; // into the quest list: the quests now offered
    int maxGeneratedQuestIndex = 0;        // highest quest index handed out; 0 when none yet
    bool questsIntroduced = false;

    bool operator==(const QuestData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<QuestData>(
            "QuestData", engine::Field("currentQuestsIndexes", &QuestData::currentQuestsIndexes),
            engine::Field("maxGeneratedQuestIndex", &QuestData::maxGeneratedQuestIndex),
            engine::Field("questsIntroduced", &QuestData::questsIntroduced));
    }
};

// Onboarding progress.
struct TutorialData {
    int tutorialProgress = 0; // index of the next step; 20 or more: the main onboarding is done
    bool enemyAttackEventisQueued = false;
    bool enemyAttackRequirementCompletedQueued = false;

    bool operator==(const TutorialData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<TutorialData>(
            "TutorialData", engine::Field("tutorialProgress", &TutorialData::tutorialProgress),
            engine::Field("enemyAttackEventisQueued", &TutorialData::enemyAttackEventisQueued),
            engine::Field("enemyAttackRequirementCompletedQueued",
                          &TutorialData::enemyAttackRequirementCompletedQueued));
    }
};

// One building.
struct BuildingData {
    bool isUpgradeTimerWorking = false;
    bool isBuildTimerWorking = false;  // the first build is under way
    std::string timerStartDateTime;    // local start of the running timer; kept when it ends
    std::vector<int> unlockedSubItems; // sub-item indexes in unlock order
    std::vector<int> subItemLevels;    // level index of each sub-item by position
    bool isUnlocked = false;
    bool isBuilt = false;
    int currentLevel = 0; // 0-based; players see currentLevel + 1

    bool operator==(const BuildingData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<BuildingData>(
            "BuildingData", engine::Field("isUpgradeTimerWorking", &BuildingData::isUpgradeTimerWorking),
            engine::Field("isBuildTimerWorking", &BuildingData::isBuildTimerWorking),
            engine::Field("timerStartDateTime", &BuildingData::timerStartDateTime),
            engine::Field("unlockedSubItems", &BuildingData::unlockedSubItems),
            engine::Field("subItemLevels", &BuildingData::subItemLevels),
            engine::Field("isUnlocked", &BuildingData::isUnlocked),
            engine::Field("isBuilt", &BuildingData::isBuilt),
            engine::Field("currentLevel", &BuildingData::currentLevel));
    }
};

struct StrategyData {
    StrategyResources resources;
    SpeedupsData speedups;
    EnemyAttackData enemyAttack;
    QuestData questData;
    TutorialData tutorialData;
    // Local time of the last pause or quit while the mode was available; "" once offline
    // earnings have been computed.
    std::string lastSessionDateTime;
    BuildingData commandCenter_data;
    BuildingData airport_data;
    BuildingData oilFactory_data;
    BuildingData oilPlatform_data;
    BuildingData metalFactory_data;
    BuildingData energyFactory_1_data;
    BuildingData energyFactory_2_data;
    BuildingData militaryWarehouse_data;
    BuildingData bulletFactory_data; // no building has this id; it keeps its defaults
    BuildingData defenceTower_data;
    BuildingData shopBuilding_data;
    BuildingData armoryBuilding_data;

    bool operator==(const StrategyData&) const = default;

    static constexpr auto Fields() {
        return engine::JsonFields<StrategyData>(
            "StrategyData", engine::Field("resources", &StrategyData::resources),
            engine::Field("speedups", &StrategyData::speedups),
            engine::Field("enemyAttack", &StrategyData::enemyAttack),
            engine::Field("questData", &StrategyData::questData),
            engine::Field("tutorialData", &StrategyData::tutorialData),
            engine::Field("lastSessionDateTime", &StrategyData::lastSessionDateTime),
            engine::Field("commandCenter_data", &StrategyData::commandCenter_data),
            engine::Field("airport_data", &StrategyData::airport_data),
            engine::Field("oilFactory_data", &StrategyData::oilFactory_data),
            engine::Field("oilPlatform_data", &StrategyData::oilPlatform_data),
            engine::Field("metalFactory_data", &StrategyData::metalFactory_data),
            engine::Field("energyFactory_1_data", &StrategyData::energyFactory_1_data),
            engine::Field("energyFactory_2_data", &StrategyData::energyFactory_2_data),
            engine::Field("militaryWarehouse_data", &StrategyData::militaryWarehouse_data),
            engine::Field("bulletFactory_data", &StrategyData::bulletFactory_data),
            engine::Field("defenceTower_data", &StrategyData::defenceTower_data),
            engine::Field("shopBuilding_data", &StrategyData::shopBuilding_data),
            engine::Field("armoryBuilding_data", &StrategyData::armoryBuilding_data));
    }
};
