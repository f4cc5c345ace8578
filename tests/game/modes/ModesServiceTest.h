#pragma once

#include "game/core/save/DataManager.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "tests/game/support/GameTest.h"

// A game fixture with a loaded saved game; the remote groups the modes read are back at their
// defaults after each test.
class ModesServiceTest : public GameTest {
protected:
    ModesServiceTest() {
        data = &TestScene().Spawn<DataManager>("DataManager");
        data->LoadGameData();
    }
    ~ModesServiceTest() override {
        Brevanta::BattleGameplay::LevelRemoteSettings::config = {};
        Brevanta::Base::BaseRemoteSettings::config = {};
    }

    DataManager* data = nullptr;
};
