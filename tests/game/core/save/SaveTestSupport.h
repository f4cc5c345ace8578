#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Object.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleRecord.h"
#include "game/core/services/IGameFlow.h"
#include "tests/game/support/GameTest.h"

// A game test with a DataManager over the fixture's store, the term "You" translated, and
// Restart() to begin a new run on the same store.
class SaveTest : public GameTest {
public:
    // What the registered battle record and game flow answer and saw; set back in every test.
    static inline BattleOpponentType opponentType = BattleOpponentType::Bot;
    static inline int openHomeCalls = 0;

    static constexpr const char* TranslatedYou = "Vous";

protected:
    SaveTest() {
        engine::Localization& terms = engine::Localization::Instance();
        terms.Reset();
        (void)terms.LoadLanguageFromText("French", R"({"You":"Vous"})", "save test terms");
        (void)terms.SetCurrentLanguage("French");
        GameServices::Register<IBattleRecord>(battleRecord);
        GameServices::Register<IGameFlow>(gameFlow);
        opponentType = BattleOpponentType::Bot;
        openHomeCalls = 0;
    }
    ~SaveTest() override {
        GameServices::Unregister<IBattleRecord>(battleRecord);
        GameServices::Unregister<IGameFlow>(gameFlow);
        engine::Localization::Instance().Reset();
    }

    // The live manager, made on first use.
    DataManager& Manager() {
        if (DataManager* live = manager.Get()) return *live;
        DataManager& made = TestScene().Spawn<DataManager>("DataManager");
        manager = engine::Handle<DataManager>(&made);
        return made;
    }
    // Ends this run's manager and starts a new one that reads the same store.
    DataManager& Restart() {
        if (DataManager* live = manager.Get()) live->Owner().Destroy();
        Step(1);
        manager.Reset();
        return Manager();
    }
    DataManager& LoadedManager() {
        DataManager& data = Manager();
        (void)data.LoadGameData();
        return data;
    }

    std::string Stored(std::string_view key) const { return prefs.GetString(key).value_or(""); }
    engine::Json StoredJson(std::string_view key) const {
        auto text = prefs.GetString(key);
        return text ? engine::Json::parse(*text) : engine::Json();
    }

protected:
    struct AnsweringBattleRecord final : IBattleRecord {
        BattleOpponentType RunningBattleOpponentType() const override { return opponentType; }
        BattleOpponentType GetOpponentTypeFromLevelNum(int /*levelNum*/) const override {
            return opponentType;
        }
        BattleGameData* EditableCurrentBattleGameData() override { return nullptr; }
    };
    struct CountingGameFlow final : IGameFlow {
        GameplayType LastGameplayType() const override { return GameplayType::Defence; }
        void OpenHome() override { ++openHomeCalls; }
        void OpenHomeAfterBattle() override {}
        void SetRenderingGameplayMode() override {}
        void BattleSceneReady() override {}
        bool IsOnboardingLevel() const override { return false; }
        int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const override { return 0; }
    };
    AnsweringBattleRecord battleRecord;
    CountingGameFlow gameFlow;

private:
    engine::Handle<DataManager> manager;
};
