#pragma once

#include "game/core/GameTypes.h"

// The record of the upcoming or running battle as the layers below the battle reach it
// (BattleGameDataManager, registered while it lives). The null record answers Bot.
class IBattleRecord {
public:
    virtual ~IBattleRecord() = default;

    virtual BattleOpponentType RunningBattleOpponentType() const = 0;
};
