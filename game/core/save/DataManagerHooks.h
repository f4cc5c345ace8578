#pragma once

// What DataManager needs from managers of the battle and the game flow, reached through hooks
// they set when they come up, so the saved game includes neither. Plain function pointers: a
// hook holds no object and resolves its manager (Instance()) each time it is called.

#include "game/core/GameTypes.h"

struct DataManagerHooks {
    // The opponent type of the running battle's record (BattleGameDataManager). Without it,
    // IncreaseLevelNumber and DecreaseLevelNumber count a Bot level and log a warning.
    static inline BattleOpponentType (*runningBattleOpponentType)() = nullptr;
    // Opens the home screen (GameManager::OpenHome). Without it, ForceSetLevelNumber logs a
    // warning instead.
    static inline void (*openHome)() = nullptr;
};
