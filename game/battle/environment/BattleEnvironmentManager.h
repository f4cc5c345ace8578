#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

class BattleEnvironmentController;

// Picks the battle's environment by gameplay type and mission number, makes it from its
// template ("battle/environments/<name>") and starts it.
class BattleEnvironmentManager : public MonoManager<BattleEnvironmentManager> {
public:
    static constexpr const char* Folder = "battle/environments/";
    static constexpr int NewSetCycle = 40;                // missions of the second set's cycle
    static constexpr float NewSetIndexPerMission = 0.25f; // each environment covers 4 missions

    // An environment that attack battles may use once enough attack battles were played.
    struct EnvironmentUnlockBattleAmountPair {
        std::string battleEnvironmentController; // the environment template
        int unlockBattlesAmount = 0;
        // The saved attack-battle count has reached unlockBattlesAmount.
        bool IsAccessible() const;
        static constexpr auto Fields() {
            using P = EnvironmentUnlockBattleAmountPair;
            return engine::JsonFields<P>(
                "EnvironmentUnlockBattleAmountPair",
                engine::Field("battleEnvironmentController", &P::battleEnvironmentController),
                engine::Field("unlockBattlesAmount", &P::unlockBattlesAmount));
        }
    };

    // Authored
    int environmentInterval = 5;    // missions per environment of the first set
    int newEnvironmentInterval = 4; // of the second set (not used by its index rule)
    std::vector<std::string> environments;
    std::vector<std::string> newEnvironments;
    std::vector<EnvironmentUnlockBattleAmountPair> attackEnvironmentUnlockBattleAmountPairs;

    static constexpr auto Fields() {
        using M = BattleEnvironmentManager;
        return engine::JsonFields<M>("BattleEnvironmentManager",
                                     engine::Field("environmentInterval", &M::environmentInterval),
                                     engine::Field("newEnvironmentInterval", &M::newEnvironmentInterval),
                                     engine::Field("environments", &M::environments),
                                     engine::Field("newEnvironments", &M::newEnvironments),
                                     engine::Field("attackEnvironmentUnlockBattleAmountPairs",
                                                   &M::attackEnvironmentUnlockBattleAmountPairs));
    }

    // Run time
    engine::Handle<BattleEnvironmentController> currentBattleEnvironmentController;
    std::string ChosenEnvironmentReference; // the template chosen for this battle

    // Chooses, makes and starts the battle's environment. An environment template that is
    // missing or broken, an empty set, or no accessible attack environment, is an
    // InspectorInitializationException (GameLogicException for the attack case) naming it.
    void InitEnvironment();
    // The index of the defence environment for a completed-bot-mission count in the set in use;
    // an interval of 0 or an index past the set's end is logged and a valid index is used.
    int DefenceEnvironmentIndex(int levelNumber, bool bossOpponent) const;
    // The created environment of the loaded battle, if any.
    static BattleEnvironmentController* CurrentEnvironment();

    // Reads an environment template and registers "Environment/<name>" once.
    static engine::Status EnsureEnvironmentTemplate(std::string_view name);
    static std::string TemplateName(std::string_view name);

private:
    const std::vector<std::string>& SetInUse() const;
    std::string ChooseEnvironment(GameplayType gameplayType) const;
};
