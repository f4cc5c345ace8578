#pragma once

#include "game/core/save/DataManager.h"
#include "game/records/GameData.h"
#include "tests/game/support/GameTest.h"

// A game fixture with a DataManager whose saved game is loaded, as the home scene has it.
class ProgressionServiceTest : public GameTest {
protected:
    ProgressionServiceTest() {
        data = &TestScene().Spawn<DataManager>("DataManager");
        data->LoadGameData();
    }

    DataManager* data = nullptr;
};
