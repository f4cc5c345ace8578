#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/events/Signal.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/battle/levels/LevelAssets.h"
#include "game/core/GameTypes.h"
#include "game/core/base/MonoManager.h"

class ArmoryCardController;

namespace engine {
class Transform;
}
namespace Modules::Common::Scripts {
class IWarrior;
}

class AircraftController;
class BattleLevelController;
class EnemyRocketController;
class WaveController;

// Chooses the level of a battle by gameplay type, opponent type, mission number and
// environment, makes its waves one after another, counts kills, decides the battle's card-pack
// chest, keeps the enemy rockets in flight and closes each wave with its banners and delays
// until the level is won.
//
//   InitLevel -> GenerateLevel (level chosen, first wave made) -> StartLevel -> per wave:
//   StartWave (after its delay) -> kills -> WaveCompleted -> next wave ... -> finish text ->
//   BattleManager.LevelCompleted.
class BattleLevelManager : public MonoManager<BattleLevelManager> {
public:
    // Coroutine frames kept ready at load for the level's units (per frame size, up to the bytes).
    static constexpr std::size_t ReservedRoutineFrames = 64;
    static constexpr std::size_t ReservedRoutineFrameBytes = 512;
    static constexpr float WaveStartDelay = 1.0f; // from the level's or wave's start order to its units
    static constexpr float AttackWaveStartDelay = 0.1f;
    static constexpr float WaveCompletedDelay = 1.0f;  // from the last kill to the next step
    static constexpr float NextWaveBannerDelay = 1.0f; // from the banner to the next wave
    static constexpr float FinishTextDelay = 2.0f;     // from the finish text to the level's end
    static constexpr int ChestDrawRange = 11;          // a draw of 0..10
    static constexpr int ChestDrawBelow = 5;           // grants the chest: 5 chances in 11
    static constexpr int MissileEnemiesLevel = 32;

    // The level names of duels in one environment.
    struct EnvironmentLevelConfigAssociation {
        std::string battleEnvironmentController; // the environment template
        std::vector<std::string> levelConfigsRes;
        static constexpr auto Fields() {
            using A = EnvironmentLevelConfigAssociation;
            return engine::JsonFields<A>(
                "EnvironmentLevelConfigAssociation",
                engine::Field("battleEnvironmentController", &A::battleEnvironmentController),
                engine::Field("levelConfigsRes", &A::levelConfigsRes));
        }
    };

    // Authored: level names
    std::vector<std::string> levelsRes;
    std::vector<std::string> onboardingLevelsRes;
    std::vector<std::string> newLevelsRes;
    std::vector<std::string> newOnboardingLevelsRes;
    std::vector<std::string> newEnvironmentsLevelsRes;
    std::vector<std::string> newEnvironmentsOnboardingLevelsRes;
    std::vector<std::string> bossLevelsRes;
    std::vector<std::string> newBossLevelsRes;
    std::vector<std::string> attackLevelsRes;
    std::vector<EnvironmentLevelConfigAssociation> duelLevelsRes;
    std::string fallbackWaveController; // wave template used when a wave has no active unit

    static constexpr auto Fields() {
        using M = BattleLevelManager;
        return engine::JsonFields<M>(
            "BattleLevelManager", engine::Field("levelsRes", &M::levelsRes),
            engine::Field("onboardingLevelsRes", &M::onboardingLevelsRes),
            engine::Field("newLevelsRes", &M::newLevelsRes),
            engine::Field("newOnboardingLevelsRes", &M::newOnboardingLevelsRes),
            engine::Field("newEnvironmentsLevelsRes", &M::newEnvironmentsLevelsRes),
            engine::Field("newEnvironmentsOnboardingLevelsRes", &M::newEnvironmentsOnboardingLevelsRes),
            engine::Field("bossLevelsRes", &M::bossLevelsRes),
            engine::Field("newBossLevelsRes", &M::newBossLevelsRes),
            engine::Field("attackLevelsRes", &M::attackLevelsRes),
            engine::Field("duelLevelsRes", &M::duelLevelsRes),
            engine::Field("fallbackWaveController", &M::fallbackWaveController));
    }

    // Run time
    engine::Handle<BattleLevelController> currentLevelContainer;
    LevelConfig currentLevelConfig;
    engine::Handle<WaveController> currentWaveController;
    engine::Handle<WaveController> currentAttackWaveController;
    int currentWaveIndex = 0;        // 0-based
    int _currentWaveEnemyAmount = 0; // units of the current wave not yet destroyed
    std::vector<engine::Handle<EnemyRocketController>> activeEnemyRocketControllers; // in launch order
    BattleOpponentType _battleOpponentType = BattleOpponentType::Bot;
    bool _chestRewardShouldBeGranted = false;
    bool _isChestRewardGranted = false;
    engine::Signal<> OnEnemyDestroyed; // every destroyed enemy unit of a defence or duel battle

    // Level
    void InitLevel();
    // Chooses the level and makes its first wave. A missing or broken level asset, an empty name
    // list and the like are InspectorInitializationExceptions naming what is wrong.
    void GenerateLevel();
    void StartLevel();
    int WaveCount() const { return static_cast<int>(currentLevelConfig.waveControllers.size()); }

    // Level choice, for each gameplay type; the name chosen, or an error naming what is wrong.
    engine::Result<std::string> BotLevelName(int levelNumber) const;
    // The two levels a boss level takes a wave from: (regular level, boss level).
    engine::Result<std::pair<std::string, std::string>> BossLevelNames(int totalLevelNumber,
                                                                       int bossLevelNumber) const;
    engine::Result<std::string> DuelLevelName(const std::string& environment) const;
    // The wrap rule over an onboarding list followed by a regular list.
    static engine::Result<std::string> PickWrapped(const std::vector<std::string>& onboarding,
                                                   const std::vector<std::string>& regular, int index,
                                                   const char* listName);

    // Waves
    void StartWave(float delay);
    void WaveCompleted();
    // Kills every alive, departed unit of the current wave.
    void KillAllEnemies();
    WaveController* CurrentWave() const;

    // Kills
    void AircraftDestroyed(AircraftController& unit, Modules::Common::Scripts::IWarrior* killer);

    // Enemy rockets
    void EnemyRocketSpawned(EnemyRocketController& rocket);
    void EnemyRocketDestroyed(EnemyRocketController& rocket);
    // The rockets in flight, in launch order; refilled in place, valid until the next call.
    const std::vector<engine::Transform*>& GetActiveEnemyRocketTransforms();

    // The level container of the loaded battle, if any.
    static BattleLevelController* CurrentLevelContainer();

private:
    void GenerateNextWave();
    void EnemyDestroyed(bool lastOfLastWaveWithMainUnit);
    void GrantChest();
    engine::Routine WaveStartRoutine(float delay);
    engine::Routine WaveCompletedRoutine();
    LevelConfig LoadLevel(const std::string& name) const;

    engine::RoutineHandle waveStartRoutine;
    engine::RoutineHandle waveCompletedRoutine;
    engine::Subscription mainUnitDeath;
    std::vector<engine::Transform*> rocketTransforms;
    engine::Handle<ArmoryCardController> _currentEquippedSystemCardController; // counts its kills for skins
};
