#include "game/core/flow/GameManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/quality/QualityManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/save/DataManagerHooks.h"
#include "game/core/startup/Preload.h"

namespace Modules::Home::Scripts::Managers {

namespace {

void OpenHomeHook() {
    if (GameManager* manager = GameManager::Instance()) manager->OpenHome();
}

} // namespace

void GameManager::Awake() {
    if (Preload::Instance() == nullptr) {
        // Opened without the start scene: start again through it, loading no saved game.
        engine::Log::Info("GameManager - no start scene ran; loading Preload");
        engine::SceneManager::Current().LoadScene(StartSceneName, engine::LoadSceneMode::Single);
        return;
    }
    _isBattling = false;
    _lastGameplayType = GameplayType::Defence;
    DataManager* data = DataManager::Instance();
    if (data == nullptr)
        throw GameLogicException("GameManager needs the DataManager made by the start scene");
    data->LoadGameData();
    waitForEndOfFrame = engine::EndOfFrame();
    waitForFixedUpdate = engine::NextFixedStep();
    debugMode = data->DebugData().DebugMode;
    if (QualityManager* quality = QualityManager::Instance()) quality->Init();
    DataManagerHooks::openHome = &OpenHomeHook;
    started = true;
}

void GameManager::Start() {
    if (!started) return;
    _debugEndScreenMode = false;
    isOnboardingLevel = DataManager::Instance()->GetLevelNumber() == 0;
    OpenHome();
    if (isOnboardingLevel)
        engine::Log::Info("GameManager - the onboarding battle is not built yet; staying home");
}

void GameManager::OnDestroy() {
    if (DataManagerHooks::openHome == &OpenHomeHook) DataManagerHooks::openHome = nullptr;
}

void GameManager::OpenHome() {
    if (QualityManager* quality = QualityManager::Instance()) quality->TrySetTargetFps(HomeFrameRate);
    engine::Log::Info("GameManager - OpenHome");
}

} // namespace Modules::Home::Scripts::Managers
