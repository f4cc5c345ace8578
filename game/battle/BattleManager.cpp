/*
 * Runs one battle from the scene's start to its result. Start calls InitGame and then StartGame;
 * if the setup throws one of the two game exceptions, it asks to go home through BattleEvents
 * instead. LevelCompleted and LevelFailed end the battle, and _isGameStarted, set in StartGame,
 * lets only the first of them through. Both notify OnGameCompleted, hide the view, release the
 * pooled objects, do the mode's own steps and raise BattleEnded last. The other managers are
 * looked up at each use and mostly skipped when absent, but InitGame cannot do without the level
 * manager.
 */
#include "game/battle/BattleManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdk/Quenkit.h"
#include "engine/tween/TweenManager.h"
#include "game/battle/BattleEvents.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/battle/boosters/LevelBoosterManager.h"
#include "game/battle/environment/BattleEnvironmentManager.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/battle/levels/BattleLevelManager.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/battle/support/HelperSystemManager.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/combat/IReceiverOnDestroy.h"
#include "game/core/pools/ObjectPooler.h"
#include "game/core/pools/Pooler.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleModes.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/startup/Preload.h"
#include "game/records/GameData.h"
#include "game/weapons/services/WeaponServices.h"

namespace {

// Rejects a value that has no name. The switches over the gameplay type have no default branch and
// would pass over it silently.
void RequireGameplayType(GameplayType gameplayType) {
    if (GameplayTypeName(gameplayType)[0] == '\0') throw std::out_of_range("gameplayType");
}

int TotalLevelNumber() {
    DataManager* data = DataManager::Instance();
    return data != nullptr ? data->GetTotalLevelNumber() : 0;
}

void SaveGame() {
    if (DataManager* data = DataManager::Instance()) data->SaveGameData();
}

} // namespace

// Until InitGame has fixed the type, the answer comes from the record of the upcoming battle; with
// neither at hand it is Defence.
GameplayType BattleManager::CurrentGameplayType() {
    if (const BattleManager* battle = Instance(); battle != nullptr && battle->initialised)
        return battle->_gameplayType;
    if (const BattleGameDataManager* record = BattleGameDataManager::Instance())
        return record->currentBattleGameData.gameplayType;
    return GameplayType::Defence;
}

// Attack battles have no haptics; InitGame also switches the turret off for them.
bool BattleManager::AreHapticsAvailable() const {
    return _gameplayType == GameplayType::Defence || _gameplayType == GameplayType::Duel;
}

// Start

void BattleManager::Awake() {
    if (Preload::Instance() == nullptr) {
        // Opened without the start scene: the whole game starts again through it.
        preloadRan = false;
        engine::Log::Info("BattleManager - no start scene ran; loading Preload");
        engine::SceneManager::Current().LoadScene(StartSceneName, engine::LoadSceneMode::Single);
    }
}

void BattleManager::Start() {
    // Awake has asked for the start scene, so nothing of this battle is set up in the meantime.
    if (!preloadRan) return;
    // Only these two exception types become a failed start. Others, such as the std::out_of_range
    // of RequireGameplayType, leave Start.
    try {
        InitGame();
    } catch (const InspectorInitializationException& error) {
        startError = error.what();
    } catch (const GameLogicException& error) {
        startError = error.what();
    }
    if (StartFailed()) {
        engine::Log::Error(engine::Str("BattleManager - the battle cannot start: ", startError));
        // Returning here means that the level is not started and SceneStarted is not raised.
        StartRoutine(GoHomeAfterFailedStart());
        return;
    }
    // Comes before StartGame, which may start the level at once.
    if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->Init();
    StartGame();
    BattleEvents::SceneStarted().Emit();
}

engine::Routine BattleManager::GoHomeAfterFailedStart() {
    // A frame later, so that the scene has handed itself to the game flow to be unloaded.
    co_await engine::NextFrame();
    BattleEvents::HomeRequested().Emit();
}

void BattleManager::InitGame() {
    const BattleGameDataManager* record = BattleGameDataManager::Instance();
    _gameplayType = record != nullptr ? record->currentBattleGameData.gameplayType : GameplayType::Defence;
    RequireGameplayType(_gameplayType);
    // From here on CurrentGameplayType answers with _gameplayType, so the flag is set only after
    // the value has passed the check.
    initialised = true;
    _isGameStarted = false;
    // Done before the steps below, so that tweens left running do not reach into the new battle
    // and the ones made during setup are kept.
    if (engine::TweenManager* tweens = engine::TweenManager::TryCurrent()) tweens->KillAll();
    LevelBoosterManager* boosters = LevelBoosterManager::Instance();
    if (boosters != nullptr) boosters->Init();

    BattleLevelManager* level = BattleLevelManager::Instance();
    if (level == nullptr)
        throw InspectorInitializationException("BattleManager: no BattleLevelManager in the battle scene");
    // The level is set up in two steps: the view, environment, turret and camera are prepared
    // between InitLevel and GenerateLevel.
    level->InitLevel();

    if (BattleGameView* view = BattleGameView::Instance()) {
        view->Show(0.0f);
        switch (_gameplayType) {
        case GameplayType::Defence:
            view->ShowDefenceView(); // hides the booster buttons and asks for the offer
            break;
        case GameplayType::Attack:
            view->ShowAttackView();
            break;
        case GameplayType::Duel:
            view->ShowDuelView();
            break;
        }
    }
    if (BattleEnvironmentManager* environment = BattleEnvironmentManager::Instance())
        environment->InitEnvironment();

    BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    if (_gameplayType == GameplayType::Attack) {
        // An attack battle does not use the turret, so its whole object is switched off instead of
        // being initialised.
        if (turret != nullptr) turret->Owner().SetActive(false);
    } else if (turret != nullptr) {
        turret->InitPlayer();
    }
    if (BattleCameraController* camera = BattleCameraController::Instance()) camera->InitCamera();
    // Called for every type, so a defence or duel battle turns the attack camera off explicitly.
    GameServices::Get<IBattleModes>().ToggleAttackCamera(_gameplayType == GameplayType::Attack);

    level->GenerateLevel();

    if (HelperSystemManager* helper = HelperSystemManager::Instance()) {
        if (Brevanta::Armory::ArmoryRemoteSettings::config.helpersAvailable)
            helper->Initialize();
        else
            helper->Owner().SetActive(false);
    }
    // The duel comes last, when the level has been generated and the turret initialised.
    if (_gameplayType == GameplayType::Duel) GameServices::Get<IBattleModes>().InitDuel();
}

void BattleManager::StartGame() {
    _isGameStarted = true;
    const LevelBoosterManager* boosters = LevelBoosterManager::Instance();
    // While the boosters are shown the level waits, and LevelBoostersClosed starts it; otherwise
    // it starts here.
    if (boosters == nullptr || !boosters->AreBoostersShown())
        if (BattleLevelManager* level = BattleLevelManager::Instance()) level->StartLevel();
    if (BattleGameView* view = BattleGameView::Instance()) view->ToggleCoinsBlock(false);
    // Attack battles skip this block; their sessions are counted when they end, in LevelCompleted
    // or LevelFailed.
    if (_gameplayType == GameplayType::Defence || _gameplayType == GameplayType::Duel) {
        // Written with the next save.
        if (DataManager* data = DataManager::Instance(); data != nullptr && data->IsGameDataLoaded())
            ++data->GameData().totalNumberOfDefenceGameModeSessions;
        if (BattleGunSystemManager* turret = BattleGunSystemManager::Instance())
            turret->StartPlayerMovement();
        if (BattleCameraController* camera = BattleCameraController::Instance()) camera->StartCamera();
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayAmbientSound();
    }
    if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
        analytics->OnGameStarted(TotalLevelNumber());
}

// The second half of a start that StartGame held back for the boosters.
void BattleManager::LevelBoostersClosed() {
    if (BattleLevelManager* level = BattleLevelManager::Instance()) level->StartLevel();
}

// End

void BattleManager::ReleasePooledObjects() {
    // Starts from the root above this object, so receivers anywhere in that hierarchy are
    // notified, before the pooler takes its objects back.
    engine::SceneObject& root = GetTransform().Root().Owner();
    Modules::Common::Scripts::IReceiverOnDestroy::NotifyAll(root);
    if (Pooler* pooler = Pooler::instance()) pooler->ReleaseAllPoolables();
}

void BattleManager::LevelCompleted(GameplayType gameplayType) {
    RequireGameplayType(gameplayType);
    // Ignores an end before StartGame and any second end: if a win and a loss are reported in the
    // same frame, the first one stands.
    if (!_isGameStarted) return;
    // Cleared before the signal, so a listener that reports an end itself cannot run this method
    // twice.
    _isGameStarted = false;
    OnGameCompleted.Emit();
    if (BattleGameView* view = BattleGameView::Instance()) view->Hide(0.0f);
    ReleasePooledObjects();
    BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    switch (gameplayType) {
    case GameplayType::Duel:
        engine::Log::Warning("No any analytics for Level completed for GameplayType.Duel");
        GameServices::Get<IBattleModes>().DuelWin();
        if (turret != nullptr) turret->StopPlayer();
        break;
    case GameplayType::Attack:
        if (DataManager* data = DataManager::Instance(); data != nullptr && data->IsGameDataLoaded())
            ++data->GameData().totalNumberOfAttackGameModeSessions;
        // Writes the raised session counter at once, whereas the defence counter waits for a later
        // save.
        SaveGame();
        engine::Log::Info("No any analytics for Level completed for GameplayType.Attack");
        break;
    case GameplayType::Defence:
        if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
            analytics->OnGameFinished(TotalLevelNumber(), true);
        if (turret != nullptr) turret->StopPlayer();
        break;
    }
    // Raised after the teardown and the mode's steps, so subscribers find the view hidden and the
    // pooled objects released.
    BattleEvents::BattleEnded().Emit(gameplayType, BattleResult::Won);
}

// The counterpart of LevelCompleted, under the same _isGameStarted guard, so a battle already won
// can no longer be lost.
void BattleManager::LevelFailed(GameplayType gameplayType) {
    RequireGameplayType(gameplayType);
    if (!_isGameStarted) return;
    _isGameStarted = false;
    OnGameCompleted.Emit();
    if (BattleGameView* view = BattleGameView::Instance()) view->Hide(0.0f);
    ReleasePooledObjects();
    BattleGunSystemManager* turret = BattleGunSystemManager::Instance();
    switch (gameplayType) {
    case GameplayType::Duel:
        if (turret != nullptr) turret->StopPlayer();
        GameServices::Get<IBattleModes>().DuelLose();
        break;
    case GameplayType::Attack:
        // Only a lost attack does this; the session is counted and saved just as after a won one.
        GameServices::Get<IBattleModes>().DestroyHomeBase();
        if (DataManager* data = DataManager::Instance(); data != nullptr && data->IsGameDataLoaded())
            ++data->GameData().totalNumberOfAttackGameModeSessions;
        SaveGame();
        break;
    case GameplayType::Defence:
        if (turret != nullptr) turret->StopPlayer();
        if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
            analytics->OnGameFinished(TotalLevelNumber(), false);
        break;
    }
    BattleEvents::BattleEnded().Emit(gameplayType, BattleResult::Lost);
}

// Leaves without a result: neither OnGameCompleted nor BattleEnded is raised, and no session or
// analytics call is made.
void BattleManager::HomeBtnClick() {
    ReleasePooledObjects();
    // The way home follows when the SDK reports back, shown or not.
    GameServices::Sdk().ShowInterstitial([](bool /*shown*/) { BattleEvents::HomeRequested().Emit(); },
                                         engine::IgnoreConditions::No, "");
}
