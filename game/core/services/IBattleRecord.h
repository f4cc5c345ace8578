#pragma once

#include "game/core/GameTypes.h"

struct BattleGameData;

// The record of the upcoming or running battle as the layers below home reach it
// (the battle's BattleGameDataManager, registered while it lives).
// The null record answers Bot and holds no record.
class IBattleRecord {
public:
    virtual ~IBattleRecord() = default;

    virtual BattleOpponentType RunningBattleOpponentType() const = 0;
    // The opponent type a mission number gets (Bot or Boss).
    virtual BattleOpponentType GetOpponentTypeFromLevelNum(int levelNum) const = 0;
    // The record itself, for the results screen that shows and multiplies it; none in the null
    // record.
    virtual BattleGameData* EditableCurrentBattleGameData() = 0;
};
