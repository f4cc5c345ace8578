/*
 * Brings the home screen up, both at the start and after a battle, and switches the rendering
 * between home and gameplay. After a battle, OpenHomeAfterBattle runs a task that begins the
 * unload, opens home meanwhile, waits for the unload to end, runs the menu-open tasks and then
 * raises the return event. The asynchronous steps hold a handle instead of a plain pointer and
 * resolve it again after waiting, because the manager can be destroyed in between. The
 * returningHome flag admits one return at a time.
 */
#include "game/home/flow/GameManager.h"

#include <memory>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/routine/Task.h"
#include "engine/ui/RectTransform.h"
#include "game/armory/skills/SkillManager.h"
#include "game/battle/BattleGameDataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/quality/QualityManager.h"
#include "game/home/flow/MenuOpenTasks.h"
#include "game/home/flow/SceneController.h"
#include "game/home/shell/HomeCamera.h"
#include "game/home/shell/SceneManager.h"
#include "game/home/shell/UIManager.h"
#include "game/home/versus/StartScreenUI.h"
#include "game/modes/HomeBaseManager.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/map/MapPageUI.h"
#include "game/progression/ranks/RankManager.h"

namespace Modules::Home::Scripts::Managers {

void GameManager::OpenHome() {
    // The menu runs at 30 frames per second; LoadBattleScene restores the quality tier's rate for
    // the next battle.
    if (QualityManager* quality = QualityManager::Instance()) quality->TrySetTargetFps(HomeFrameRate);
    if (HomeBaseManager* homeBase = HomeBaseManager::Instance()) homeBase->InitHomeBase();
    if (auto* screen = Modules::Home::StartScreen::StartScreenUI::Instance())
        screen->KillStartScreenAnimations();
    UIManager* ui = UIManager::Instance();
    if (ui != nullptr) ui->MakeCanvasScreenSpaceCamera();
    // Nothing to wait for: nothing happens when no battle scene is loaded.
    engine::RunTask(UnloadBattleScene(Self(this)), "GameManager.UnloadBattleScene");
    if (HomeCamera* camera = HomeCamera::Instance()) camera->EnableHomeCamera();
    if (ui != nullptr) ui->ShowMenuScreen();
    if (MapManager* map = MapManager::Instance()) map->Initialize();
    if (RankManager* rank = RankManager::Instance()) rank->InitializeSimpleRankSystem();
    // Defence is the default for the next battle. StartBattle prepares the data again with the
    // type actually chosen.
    if (BattleGameDataManager* battleData = BattleGameDataManager::Instance())
        battleData->InitializeUpcomingLevelData(GameplayType::Defence);
    if (MapPageUI* mapPage = MapPageUI::Instance()) mapPage->UpdateStartButtonState();
    if (SkillManager* skills = SkillManager::Instance()) skills->MenuOpened();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuTheme();
    engine::Log::Info("GameManager - OpenHome");
}

void GameManager::OpenHomeAfterBattle() {
    if (returningHome) {
        // A second tap on a way home while the first still runs would unload twice and run every
        // menu-open task twice.
        engine::Log::Warning("GameManager - already returning home; the second request is ignored");
        return;
    }
    // The flag is set before the task is launched. If the task ended at once, its guard would
    // clear the flag first, and setting it afterwards would block every later return home.
    returningHome = true;
    engine::RunTask(OpenHomeAfterBattleTask(Self(this)), "GameManager.OpenHomeAfterBattle");
}

engine::Task<void> GameManager::OpenHomeAfterBattleTask(Self self) {
    // However the way home ends, a later one may start again.
    const ReturnHomeGuard guard{self};
    GameManager* game = self.Get();
    if (game == nullptr) co_return;
    game->_isBattling = false;
    // The unload is observed, not awaited, so home can open while it runs. Its outcome, including
    // an exception, is kept in the shared object until it is read below.
    std::shared_ptr<const engine::TaskOutcome<void>> unload =
        engine::ObserveTask(UnloadBattleScene(self), "GameManager.UnloadBattleScene");
    if (HomeCamera* camera = HomeCamera::Instance()) camera->EnableHomeCamera();
    if (UIManager* ui = UIManager::Instance()) ui->ToggleKawaseBlur(false);
    game->OpenHome();
    // OpenHome has just set the canvas to be drawn by a camera. It is laid over everything until
    // the unload has finished, then handed back to the camera.
    if (UIManager* ui = UIManager::Instance()) ui->MakeCanvasScreenSpaceOverlay();

    // A named wait: GCC 12 destroys the captures of a temporary co_await operand twice.
    const engine::ConditionAwaiter unloaded = engine::WaitUntil([unload] { return unload->done; });
    co_await unloaded;
    // A failed unload is reported and not rethrown, so the menu-open tasks still run and the
    // return event can still be raised.
    if (unload->error) engine::ReportException("GameManager.UnloadBattleScene", unload->error);
    if (UIManager* ui = UIManager::Instance()) ui->MakeCanvasScreenSpaceCamera();

    co_await MenuOpenTasks::Run(MenuOpenTasks::Build());
    game = self.Get();
    if (game == nullptr) co_return;
    // The guard would clear this only when the coroutine ends. Clearing it here lets listeners of
    // the event see that the return is over. If the tasks are cancelled, these lines are skipped
    // and the guard alone clears the flag.
    game->returningHome = false;
    game->RaiseOpenHomeAfterBattle();
}

GameManager::ReturnHomeGuard::~ReturnHomeGuard() {
    if (GameManager* game = self.Get()) game->returningHome = false;
}

engine::Task<void> GameManager::UnloadBattleScene(Self self) {
    GameManager* game = self.Get();
    if (game == nullptr) co_return;
    SceneController* battleScene = game->_battleScene.Get();
    if (battleScene == nullptr) co_return;
    co_await battleScene->UnloadScene();
    // The reference is dropped only after the unload has completed. If UnloadScene throws, this
    // line is not reached and the handle stays as it was.
    if (GameManager* after = self.Get()) after->_battleScene = {};
}

SceneController* GameManager::BattleScene() const {
    return _battleScene.Get();
}

void GameManager::GameSceneLoaded(SceneController& sceneController) {
    // Only a handle is stored, so the manager does not own the controller. UnloadBattleScene
    // relies on this registration and does nothing without it.
    _battleScene = engine::Handle<SceneController>(&sceneController);
}

void GameManager::SetRenderingGameplayMode() {
    if (HomeCamera* camera = HomeCamera::Instance()) camera->EnableGameplayCamera();
    if (UIManager* ui = UIManager::Instance()) ui->MakeCanvasScreenSpaceCamera();
}

void GameManager::SetRenderingHomeMode() {
    if (UIManager* ui = UIManager::Instance()) ui->MakeCanvasScreenSpaceOverlay();
    if (::SceneManager* loader = ::SceneManager::Instance()) loader->ActivateScene();
}

} // namespace Modules::Home::Scripts::Managers
