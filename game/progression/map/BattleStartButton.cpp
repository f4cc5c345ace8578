/*
 * Picks the button's badge from the current battle record and turns a tap into either the level
 * picker or a battle start.
 */
#include "game/progression/map/BattleStartButton.h"

#include "game/battle/BattleGameDataManager.h"
#include "game/core/services/GameServices.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/map/LevelSelectionView.h"
#include "game/progression/services/IProgressionFlow.h"

void BattleStartButton::UpdateState() {
    if (GameplayTypeToStart != GameplayType::Defence) return;
    const BattleGameDataManager* battle = BattleGameDataManager::Instance();
    // Without a battle data manager the opponent counts as a bot, so one badge is still shown.
    const BattleOpponentType upcoming =
        battle != nullptr ? battle->CurrentBattleGameData().opponentType : BattleOpponentType::Bot;
    WidgetSteps::SetActive(botContainer, upcoming == BattleOpponentType::Bot);
    WidgetSteps::SetActive(bossContainer, upcoming == BattleOpponentType::Boss);
    WidgetSteps::SetActive(bonusContainer, upcoming == BattleOpponentType::Bonus);
}

void BattleStartButton::OnBattleBtnClick() {
    IProgressionFlow& flow = GameServices::Get<IProgressionFlow>();
    // The picker must exist, and both its own switch and the flow's debug mode must be on;
    // otherwise the tap starts the battle directly.
    if (LevelSelectionView* picker = LevelSelectionView::Instance();
        picker != nullptr && picker->debugModeActive && flow.DebugMode()) {
        picker->Show(0);
        return;
    }
    flow.StartBattle(GameplayTypeToStart);
}
