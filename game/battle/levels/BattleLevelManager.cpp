/*
 * Runs a battle's level from the choice of its config to its completion. InitLevel clears the
 * previous level, GenerateLevel loads a config and builds the first wave, and StartLevel begins
 * the timed cycle of StartWave, WaveStartRoutine, WaveCompleted and WaveCompletedRoutine, which
 * repeats while waves are left. They are called in that order, because each wave is built before
 * it is started and needs the level container. Kills come in through AircraftDestroyed and lower
 * the shared count _currentWaveEnemyAmount, which ends a wave that has no main unit.
 */
#include "game/battle/levels/BattleLevelManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/battle/BattleManager.h"
#include "game/battle/enemies/AircraftController.h"
#include "game/battle/enemyweapons/EnemyRocketController.h"
#include "game/battle/environment/BattleEnvironmentController.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/battle/hud/RadarController.h"
#include "game/battle/levels/BattleLevelController.h"
#include "game/battle/levels/ShipWaveController.h"
#include "game/battle/levels/WaveController.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/combat/IWarrior.h"
#include "game/core/combat/KillAttribution.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleModes.h"
#include "game/core/services/IBattleProgression.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/CardSystemRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/utilities/Utilities.h"

namespace {

using Brevanta::BattleGameplay::LevelRemoteSettings;
using Modules::Common::Scripts::IWarrior;
using Modules::Common::Scripts::KillAttribution;

int TotalLevelNumber() {
    DataManager* data = DataManager::Instance();
    return data != nullptr ? data->GetTotalLevelNumber() : 0;
}

bool SupportAvailable() {
    const auto& armory = Brevanta::Armory::ArmoryRemoteSettings::config;
    return armory.missilesAvailable || armory.helpersAvailable || armory.dronesAvailable;
}

// Entry `index` of a list, wrapping; the quotient is a single-precision division truncated
// toward zero, so very large indexes are brought back into the list afterwards.
std::size_t Wrap(int index, std::size_t size) {
    // The size must be at least 1, which callers check first. Index 7 in a list of 3 gives
    // quotient 2 and remainder 1. Index 50331647 with size 3 is rounded up as a float, so the
    // quotient is 16777216 and the remainder -1, which the next step turns into 2.
    const int n = static_cast<int>(size);
    const int quotient = static_cast<int>(static_cast<float>(index) / static_cast<float>(n));
    int remainder = index - quotient * n;
    if (remainder < 0) remainder += n;
    if (remainder >= n) remainder -= n;
    return static_cast<std::size_t>(std::clamp(remainder, 0, n - 1));
}

// Being [[noreturn]], it lets callers use a result right after their check without a return of
// their own.
[[noreturn]] void LevelFault(const std::string& message) {
    throw InspectorInitializationException(message);
}

} // namespace

// Level

void BattleLevelManager::InitLevel() {
    // Both routines are stopped before the container goes: left running, they could start or
    // generate a wave in the level that follows. The main unit's subscription is dropped for the
    // same reason, as its callback calls WaveCompleted.
    if (!waveStartRoutine.IsEmpty()) StopRoutine(waveStartRoutine);
    if (!waveCompletedRoutine.IsEmpty()) StopRoutine(waveCompletedRoutine);
    mainUnitDeath.Reset();
    if (BattleLevelController* previous = currentLevelContainer.Get()) previous->Owner().Destroy();
    currentLevelContainer = {};
    currentWaveController = {};
    activeEnemyRocketControllers.clear();
    if (RadarController* radar = RadarController::Instance()) radar->ClearLists();
    const ArmoryManager* armory = ArmoryManager::Instance();
    // The card is looked up once per level, and AircraftDestroyed reports kills to this one until
    // the next InitLevel.
    _currentEquippedSystemCardController = armory != nullptr ? armory->GetEquippedSystemCard() : nullptr;
}

LevelConfig BattleLevelManager::LoadLevel(const std::string& name) const {
    engine::Result<LevelConfig> level = LevelConfig::Load(name);
    if (!level) LevelFault(level.ErrorMessage());
    return std::move(level).Value();
}

engine::Result<std::string> BattleLevelManager::PickWrapped(const std::vector<std::string>& onboarding,
                                                            const std::vector<std::string>& regular,
                                                            int index, const char* listName) {
    // Negative indexes count as 0. With 3 onboarding and 5 regular levels, index 2 gives the last
    // onboarding level, 3 the first regular one, and 9 wraps (9 - 3 = 6) to regular entry 1.
    // Onboarding levels are therefore played once, while regular ones repeat.
    index = std::max(index, 0);
    const int onboardingSize = static_cast<int>(onboarding.size());
    if (index < onboardingSize) return onboarding[static_cast<std::size_t>(index)];
    if (regular.empty())
        return engine::Result<std::string>::Fail(
            engine::Str("BattleLevelManager: the level list ", listName, " is empty"));
    return regular[Wrap(index - onboardingSize, regular.size())];
}

engine::Result<std::string> BattleLevelManager::BotLevelName(int levelNumber) const {
    const LevelRemoteSettings& remote = LevelRemoteSettings::config;
    // newLevels1Available is tested first: while it is off, the oldest lists are used even if
    // newEnvironmentsAvailable is on.
    if (!remote.newLevels1Available)
        return PickWrapped(onboardingLevelsRes, levelsRes, levelNumber, "levelsRes");
    if (remote.newEnvironmentsAvailable)
        return PickWrapped(newEnvironmentsOnboardingLevelsRes, newEnvironmentsLevelsRes, levelNumber,
                           "newEnvironmentsLevelsRes");
    return PickWrapped(newOnboardingLevelsRes, newLevelsRes, levelNumber, "newLevelsRes");
}

engine::Result<std::pair<std::string, std::string>>
BattleLevelManager::BossLevelNames(int totalLevelNumber, int bossLevelNumber) const {
    using Names = engine::Result<std::pair<std::string, std::string>>;
    if (levelsRes.empty()) return Names::Fail("BattleLevelManager: the level list levelsRes is empty");
    // The regular level is taken two places ahead of the total level number. With a total of 10, 5
    // onboarding levels and 8 regular ones, the index is 12 and the entry is 12 - 5 = 7.
    const int index = std::max(totalLevelNumber + 2, 0);
    const int onboardingSize = static_cast<int>(onboardingLevelsRes.size());
    // Below the onboarding list's size the index goes straight into levelsRes, which may be the
    // shorter list: it is wrapped into it rather than read past its end.
    const std::size_t regular = index < onboardingSize ? Wrap(index, levelsRes.size())
                                                       : Wrap(index - onboardingSize, levelsRes.size());
    const std::vector<std::string>& bosses =
        LevelRemoteSettings::config.newBossLevelsAvailable ? newBossLevelsRes : bossLevelsRes;
    if (bosses.empty())
        return Names::Fail(engine::Str("BattleLevelManager: the level list ",
                                       LevelRemoteSettings::config.newBossLevelsAvailable ? "newBossLevelsRes"
                                                                                          : "bossLevelsRes",
                                       " is empty"));
    // The boss list has no onboarding part and simply wraps: boss number 4 in a list of 3 gives
    // entry 1.
    return std::make_pair(levelsRes[regular], bosses[Wrap(std::max(bossLevelNumber, 0), bosses.size())]);
}

engine::Result<std::string> BattleLevelManager::DuelLevelName(const std::string& environment) const {
    for (const EnvironmentLevelConfigAssociation& association : duelLevelsRes) {
        // The first association with this environment decides. If its list is empty the call
        // fails, without looking for a later entry of the same environment.
        if (association.battleEnvironmentController != environment) continue;
        if (association.levelConfigsRes.empty())
            return engine::Result<std::string>::Fail(
                engine::Str("Level references for ", environment, " environment are empty."));
        return association.levelConfigsRes[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(association.levelConfigsRes.size())))];
    }
    return engine::Result<std::string>::Fail(
        engine::Str("BattleLevelManager: no duel levels for the environment ", environment));
}

void BattleLevelManager::GenerateLevel() {
    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    const BattleGameDataManager* battleData = BattleGameDataManager::Instance();
    const BattleOpponentType recordOpponent =
        battleData != nullptr ? battleData->currentBattleGameData.opponentType : BattleOpponentType::Bot;
    // Attack keeps Bot whatever the battle record says; only Duel and Defence take the recorded
    // opponent below. The value later decides the wave variants, the banners and the boss rules.
    _battleOpponentType = BattleOpponentType::Bot;
    const auto require = [](engine::Result<std::string> name) {
        if (!name) LevelFault(name.ErrorMessage());
        return std::move(name).Value();
    };
    switch (gameplayType) {
    case GameplayType::Duel: {
        _battleOpponentType = recordOpponent;
        const BattleEnvironmentManager* environments = BattleEnvironmentManager::Instance();
        currentLevelConfig = LoadLevel(
            require(DuelLevelName(environments != nullptr ? environments->ChosenEnvironmentReference : "")));
        break;
    }
    case GameplayType::Attack:
        if (attackLevelsRes.empty())
            LevelFault("BattleLevelManager: the level list attackLevelsRes is empty");
        currentLevelConfig = LoadLevel(Utilities::ChooseRandomObject(attackLevelsRes));
        // This comes before GenerateNextWave, which asks the same service for the height at which
        // to place the attack wave.
        GameServices::Get<IBattleModes>().GenerateAttackBaseLevel();
        break;
    case GameplayType::Defence: {
        _battleOpponentType = recordOpponent;
        DataManager* data = DataManager::Instance();
        if (_battleOpponentType == BattleOpponentType::Boss) {
            // The lambda is called on the spot, so that a failure throws before either name is
            // bound and both can stay const.
            const auto [regularName, bossName] = [&] {
                auto names =
                    BossLevelNames(TotalLevelNumber(), data != nullptr ? data->GetBossLevelNumber() : 0);
                if (!names) LevelFault(names.ErrorMessage());
                return std::move(names).Value();
            }();
            const LevelConfig regular = LoadLevel(regularName);
            const LevelConfig boss = LoadLevel(bossName);
            // A boss battle is put together from two configs: the second wave of the regular
            // level, then the first wave of the boss level. It always has two waves, and the
            // regular level must have at least two of its own.
            if (regular.waveControllers.size() < 2)
                LevelFault(engine::Str(LevelConfig::Folder, regularName,
                                       ": a boss level takes this level's second wave, and it has only one"));
            currentLevelConfig = LevelConfig{engine::Str(regularName, "+", bossName),
                                             {regular.waveControllers[1], boss.waveControllers[0]}};
        } else {
            currentLevelConfig =
                LoadLevel(require(BotLevelName(data != nullptr ? data->GetLevelNumber() : 0)));
        }
        break;
    }
    default:
        throw std::invalid_argument("gameplayType");
    }
    // The fallback's template is prepared during loading, so that a bad name fails here and
    // GenerateNextWave can later instantiate it by name in the middle of the battle.
    if (!fallbackWaveController.empty())
        if (engine::Status made = LevelAssets::EnsureWaveTemplate(fallbackWaveController); !made)
            LevelFault(made.ErrorMessage());

    currentWaveIndex = 0;
    engine::SceneManager& scenes = engine::SceneManager::Current();
    // The template is registered only once; later levels find it already there.
    if (!scenes.HasTemplate(BattleLevelController::TemplateName))
        scenes.RegisterTemplate(BattleLevelController::TemplateName, &BattleLevelController::BuildTemplate);
    engine::SceneObject& container =
        scenes.Instantiate(BattleLevelController::TemplateName, engine::Vector3::Zero(),
                           engine::Quaternion::Identity(), &Owner());
    currentLevelContainer = container.GetComponent<BattleLevelController>();
    GenerateNextWave();
    // The waves' units start their routines mid-battle: their frames are made now, at load.
    engine::detail::ReserveFrames(ReservedRoutineFrames, ReservedRoutineFrameBytes);
}

void BattleLevelManager::GenerateNextWave() {
    // GenerateLevel sets the container before its first call here, and InitLevel clears it, so
    // calling this between the two throws.
    BattleLevelController* container = currentLevelContainer.Get();
    if (container == nullptr) throw GameLogicException("BattleLevelManager: no level to make a wave in");
    engine::SceneManager& scenes = engine::SceneManager::Current();
    BattleEnvironmentController* environment = BattleEnvironmentManager::CurrentEnvironment();
    // Waves are placed at the world origin, except in attack, where the environment may give a
    // position that is then raised by the mode's height increment.
    engine::Vector3 position = engine::Vector3::Zero();
    if (BattleManager::CurrentGameplayType() == GameplayType::Attack && environment != nullptr &&
        environment->AttackModePos() != nullptr)
        position = environment->AttackModePos()->Position() +
                   engine::Vector3::Up() * GameServices::Get<IBattleModes>().AttackWaveHeightIncrement();

    // at() throws for an index past the last wave, so callers compare currentWaveIndex with
    // WaveCount first.
    const std::string& waveName =
        currentLevelConfig.waveControllers.at(static_cast<std::size_t>(currentWaveIndex));
    engine::SceneObject& waveObject = scenes.Instantiate(LevelAssets::WaveTemplateName(waveName), position,
                                                         engine::Quaternion::Identity(), &container->Owner());
    WaveController* wave = waveObject.GetComponent<WaveController>();
    currentWaveController = wave;
    const int totalLevel = TotalLevelNumber();
    wave->missileEnemies.Toggle(SupportAvailable(), totalLevel);

    // This is read before a variant is placed under the wave, so the fallback choice below depends
    // on the wave as it came from its own template.
    const bool hadActiveUnit = wave->HasActiveUnit();
    const bool bot = _battleOpponentType == BattleOpponentType::Bot;
    // The variant becomes a child of the wave object and so goes away with it. With atOceanLevel,
    // its missile enemies are toggled too and only its height is moved to the ocean level, x and z
    // staying as they were. That path reads environment unchecked, so it may be asked for only
    // where environment is known to be set.
    const auto makeVariant = [&](const std::string& variant, bool atOceanLevel) {
        engine::SceneObject& made = scenes.Instantiate(LevelAssets::VariantTemplateName(variant), position,
                                                       engine::Quaternion::Identity(), &waveObject);
        if (auto* ship = made.GetComponent<ShipWaveController>(); ship != nullptr && atOceanLevel)
            ship->missileEnemies.Toggle(SupportAvailable(), totalLevel);
        if (atOceanLevel && environment->oceanLevelPos) {
            engine::Vector3 at = made.GetTransform().Position();
            at.y = environment->oceanLevelPos->Position().y;
            made.GetTransform().SetPosition(at);
        }
    };
    // At most one branch runs, in the order ocean, desert, beach, fallback. Ocean and beach
    // variants are for bot battles only, the desert one for every opponent. A wave that gets a
    // variant never falls back, even if it had no active unit itself.
    if (environment != nullptr && bot && environment->isOceanEnvironment && !wave->shipWave.empty()) {
        makeVariant(wave->shipWave, true);
    } else if (environment != nullptr && environment->isDesertEnvironment && !wave->desertWave.empty()) {
        makeVariant(wave->desertWave, false);
    } else if (environment != nullptr && bot && environment->isBeachEnvironment && !wave->beachWave.empty()) {
        makeVariant(wave->beachWave, true);
    } else if (!hadActiveUnit && !fallbackWaveController.empty()) {
        waveObject.Destroy();
        engine::SceneObject& fallback =
            scenes.Instantiate(LevelAssets::WaveTemplateName(fallbackWaveController), position,
                               engine::Quaternion::Identity(), &container->Owner());
        wave = fallback.GetComponent<WaveController>();
        // The handle must follow the replacement, since the wave it pointed to was destroyed just
        // above.
        currentWaveController = wave;
    }
    // The list is refreshed last, after a variant or the fallback is in place, because its size
    // becomes the number of kills the wave needs.
    wave->RefreshAircraftControllers();
    _currentWaveEnemyAmount = static_cast<int>(wave->aircraftControllers.size());
}

void BattleLevelManager::StartLevel() {
    const int waves = WaveCount();
    engine::Log::Info(
        engine::Str("BattleLevelManager - level ", currentLevelConfig.name, " has ", waves, " waves"));
    BattleGameView* view = BattleGameView::Instance();
    // The opening banner is for defence battles of two or more waves without a boss; a single wave
    // needs no numbering.
    if (BattleManager::CurrentGameplayType() == GameplayType::Defence && waves >= 2 &&
        _battleOpponentType != BattleOpponentType::Boss && view != nullptr)
        view->ShowNewWaveMessage(1, waves);
    if (view != nullptr) view->InitializeChestPanel();
    const int totalLevel = TotalLevelNumber();
    // A chest is possible on even total levels only: 4 qualifies, 3 does not, and 0, which also
    // stands for a missing DataManager, is ruled out.
    _chestRewardShouldBeGranted =
        Brevanta::CardSystem::CardSystemRemoteSettings::config.cardSystemAvailable && totalLevel % 2 == 0 &&
        totalLevel != 0;
    _isChestRewardGranted = false;
    StartWave(WaveStartDelay);
}

// Waves

WaveController* BattleLevelManager::CurrentWave() const {
    return currentWaveController.Get();
}

void BattleLevelManager::StartWave(float delay) {
    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    switch (gameplayType) {
    case GameplayType::Attack:
        // The attack service gets the wave right away, while the wave itself starts only after the
        // delay. The caller's delay is replaced in this mode.
        if (WaveController* wave = CurrentWave()) {
            currentAttackWaveController = wave;
            GameServices::Get<IBattleModes>().StartAttackWave(*wave);
        }
        delay = AttackWaveStartDelay;
        break;
    case GameplayType::Defence:
    case GameplayType::Duel:
        break;
    default:
        throw std::out_of_range("gameplayType");
    }
    // A start still waiting is cancelled, so that a second call cannot start the same wave twice.
    if (!waveStartRoutine.IsEmpty()) StopRoutine(waveStartRoutine);
    waveStartRoutine = StartRoutine(WaveStartRoutine(delay));
}

engine::Routine BattleLevelManager::WaveStartRoutine(float delay) {
    co_await engine::WaitSeconds(delay);
    // The wave is looked up after the wait, not before, because it may have been removed or
    // replaced in the meantime.
    WaveController* wave = CurrentWave();
    if (wave == nullptr) co_return;
    if (BattleManager::CurrentGameplayType() == GameplayType::Attack) {
        // Attack waves are counted again here, after StartAttackWave has had them, so that the
        // kill count matches the units present at the start.
        wave->RefreshAircraftControllers();
        _currentWaveEnemyAmount = static_cast<int>(wave->aircraftControllers.size());
    }
    wave->StartWave();
    // With a main unit, its death alone completes the wave, whatever the count of other units.
    // EnemyDestroyed completes only waves that have none, so the two ways never apply to the same
    // wave.
    mainUnitDeath.Reset();
    if (AircraftController* main = wave->mainAircraftController.Get()) {
        const engine::Handle<BattleLevelManager> self(this);
        mainUnitDeath = main->OnAircraftBulletDestroy.Subscribe([self](float) {
            if (BattleLevelManager* level = self.Get()) level->WaveCompleted();
        });
    }
    // Events number waves from 1: index 0 of 3 waves is sent as 1 of 3.
    BattleEvents::WaveStarted().Emit(currentWaveIndex + 1, WaveCount());
}

void BattleLevelManager::WaveCompleted() {
    // The subscription is dropped first, so that the main unit cannot complete the wave again. The
    // event goes out before the routine raises currentWaveIndex and so carries the number of the
    // wave just cleared.
    mainUnitDeath.Reset();
    BattleEvents::WaveCleared().Emit(currentWaveIndex + 1, WaveCount());
    if (!waveCompletedRoutine.IsEmpty()) StopRoutine(waveCompletedRoutine);
    waveCompletedRoutine = StartRoutine(WaveCompletedRoutine());
}

engine::Routine BattleLevelManager::WaveCompletedRoutine() {
    // The index moves on before the wait, but CurrentWave keeps giving the finished wave until
    // GenerateNextWave replaces it.
    ++currentWaveIndex;
    co_await engine::WaitSeconds(WaveCompletedDelay);
    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    const bool waveLeft = currentWaveIndex < WaveCount();
    if (gameplayType == GameplayType::Duel) {
        // The duel's own rules end the battle; a level without a further wave stays empty.
        if (!waveLeft) {
            engine::Log::Warning(engine::Str("BattleLevelManager: the duel level ", currentLevelConfig.name,
                                             " has no wave left"));
            co_return;
        }
        GenerateNextWave();
        StartWave(WaveStartDelay);
        co_return;
    }
    BattleGameView* view = BattleGameView::Instance();
    if (waveLeft) {
        if (view != nullptr) {
            if (_battleOpponentType == BattleOpponentType::Boss)
                view->ShowBossWaveMessage();
            else
                view->ShowNewWaveMessage(currentWaveIndex + 1, WaveCount());
        }
        // Between two waves pass WaveCompletedDelay, this banner delay and then the start delay.
        // The new wave is built only after the banner, and StartWave cancels only the start
        // routine, never this one.
        co_await engine::WaitSeconds(NextWaveBannerDelay);
        GenerateNextWave();
        StartWave(WaveStartDelay);
        co_return;
    }
    // This point is reached only in defence and attack, once the last wave is done. The battle
    // manager is told after the finish text has had its time.
    if (view != nullptr) view->ShowFinishText(true);
    co_await engine::WaitSeconds(FinishTextDelay);
    if (BattleManager* battle = BattleManager::Instance()) battle->LevelCompleted(gameplayType);
}

void BattleLevelManager::KillAllEnemies() {
    if (WaveController* wave = CurrentWave()) wave->KillAllTargets();
}

// Kills

void BattleLevelManager::AircraftDestroyed(AircraftController& unit, IWarrior* killer) {
    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    // A missing killer gives Nobody; any other is Player or NPC, as KillAttribution decides.
    const KillerSide side = killer == nullptr                          ? KillerSide::Nobody
                            : KillAttribution::CountsForPlayer(killer) ? KillerSide::Player
                                                                       : KillerSide::NPC;
    // Attack kills count neither in the battle's record nor for the equipped system card, but the
    // event below is sent in every mode.
    if (gameplayType != GameplayType::Attack && KillAttribution::CountsForPlayer(killer)) {
        if (BattleGameDataManager* battleData = BattleGameDataManager::Instance())
            battleData->IncreaseDestroyedAmount(unit.enemyType);
        if (ArmoryCardController* gun = _currentEquippedSystemCardController.Get())
            gun->EnemyDestroyed(unit.enemyType);
    }
    BattleEvents::UnitKilled().Emit(unit.enemyType, side);
    // A unit of an earlier wave (still flying after its wave's main unit died) does not count
    // toward the wave being fought now.
    WaveController* wave = CurrentWave();
    if (wave == nullptr || !wave->Holds(unit)) return;
    // With 3 waves this is true from index 2 on. Together with a main unit it tells EnemyDestroyed
    // that the chest may be guaranteed.
    const bool lastWave = currentWaveIndex >= WaveCount() - 1;
    EnemyDestroyed(lastWave && wave->mainAircraftController);
}

void BattleLevelManager::EnemyDestroyed(bool lastOfLastWaveWithMainUnit) {
    // The count drops before the tests below, so the last unit's kill already sees 0.
    --_currentWaveEnemyAmount;
    const GameplayType gameplayType = BattleManager::CurrentGameplayType();
    if (gameplayType == GameplayType::Defence || gameplayType == GameplayType::Duel) OnEnemyDestroyed.Emit();
    if (_chestRewardShouldBeGranted && !_isChestRewardGranted) {
        // Every counted kill draws again until a chest is granted. If luck never comes, the kill
        // that empties a last wave with a main unit grants it anyway.
        const bool lucky = engine::Random::Range(0, ChestDrawRange) < ChestDrawBelow;
        if (lucky || (lastOfLastWaveWithMainUnit && _currentWaveEnemyAmount <= 0)) GrantChest();
    }
    const WaveController* wave = CurrentWave();
    // For a wave of 3 units without a main unit, the third kill brings the count to 0 and
    // completes it.
    if (_currentWaveEnemyAmount <= 0 && wave != nullptr && !wave->mainAircraftController) WaveCompleted();
}

void BattleLevelManager::GrantChest() {
    if (BattleGameView* view = BattleGameView::Instance()) view->ShowChestMessage();
    GameServices::Get<IBattleProgression>().ChestRewardCollected();
    // The flag ends further draws, so a level gives at most one chest; StartLevel clears it.
    _isChestRewardGranted = true;
}

// Enemy rockets

void BattleLevelManager::EnemyRocketSpawned(EnemyRocketController& rocket) {
    activeEnemyRocketControllers.emplace_back(&rocket);
    // The warning is shown only when the list goes from empty to one rocket; more rockets while it
    // is up do not repeat it.
    if (activeEnemyRocketControllers.size() == 1)
        if (BattleGameView* view = BattleGameView::Instance()) view->ShowRockedApproachingMessage();
}

void BattleLevelManager::EnemyRocketDestroyed(EnemyRocketController& rocket) {
    const engine::Handle<EnemyRocketController> handle(&rocket);
    auto it = std::find(activeEnemyRocketControllers.begin(), activeEnemyRocketControllers.end(), handle);
    // A rocket that is not listed, for instance one from before InitLevel cleared the list, is
    // simply passed over.
    if (it != activeEnemyRocketControllers.end()) activeEnemyRocketControllers.erase(it);
    if (activeEnemyRocketControllers.empty())
        if (BattleGameView* view = BattleGameView::Instance()) view->HideRockedApproachingMessage(true);
}

const std::vector<engine::Transform*>& BattleLevelManager::GetActiveEnemyRocketTransforms() {
    // The same member vector is refilled on each call, so the returned reference shows new
    // contents after the next one. Rockets already gone are skipped, and the raw pointers should
    // not be kept beyond immediate use.
    rocketTransforms.clear();
    for (const engine::Handle<EnemyRocketController>& handle : activeEnemyRocketControllers)
        if (EnemyRocketController* rocket = handle.Get()) rocketTransforms.push_back(&rocket->GetTransform());
    return rocketTransforms;
}

BattleLevelController* BattleLevelManager::CurrentLevelContainer() {
    // The result is nullptr without a manager, and also between InitLevel and GenerateLevel, so
    // callers must check it.
    const BattleLevelManager* manager = Instance();
    return manager != nullptr ? manager->currentLevelContainer.Get() : nullptr;
}
