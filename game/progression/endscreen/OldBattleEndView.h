#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/battle/BattleGameData.h"
#include "game/core/GameTypes.h"
#include "game/core/base/GameUIView.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

class DestroyedEnemyMessage;
class DiamondCollectAnimation;
class IBattleTally;
class MultiplierUI;
class RankUIController;

// The one results view of every battle, won or lost, in every mode. It computes no reward: the
// end-of-battle tally and, after a won defence battle, the rank update have already saved what it
// shows. It counts that up, offers a one-time multiply for a rewarded video ("multiplyX2") and
// sends the player home, with an interstitial on the way out when the remote ad order asks.
//
// A defence win runs: fill (WinScreen) -> fade-in -> rank bar with any rank-up (AnimateRankPoints)
// -> mission info (second-gun progress, destroyed-unit lines, count-up) -> continue buttons ->
// optional multiply -> leaving. Attack and duel wins and the attack and duel losses run their own
// counted sequences (OldBattleEndView_Modes.cpp); the multiply is OldBattleEndView_Multiply.cpp.
// The sequences are routines of the view: hiding the view stops them. Every fill starts by
// resetting what an earlier battle left on the view. A widget reference that is not set is skipped.
//
// The duel's titles and figures (kills, coins, stars) belong to no per-mode list, since a duel loss
// hides every list while its sequence counts them: a duel fill shows the figures' containers, any
// other fill hides them with the titles, so no earlier duel shows on a defence or attack screen.
class OldBattleEndView : public GameUIView<OldBattleEndView> {
public:
    static constexpr const char* MultiplyX2RvPlacementName = "multiplyX2";

    // One counted text of the attack and duel sequences.
    struct CountOverTimeInfo {
        engine::Handle<engine::Text> _textToCountOverTime;
        float _startValue = 0.0f;
        float _endValue = 0.0f;
    };

    // Authored: roots and per-mode parts
    engine::Handle<engine::SceneObject> winScreen;
    engine::Handle<engine::SceneObject> loseScreen;
    std::vector<engine::Handle<engine::SceneObject>> defenceGameplayModeViews;
    std::vector<engine::Handle<engine::SceneObject>> attackGameplayModeViews;
    std::vector<engine::Handle<engine::SceneObject>> duelGameplayModeViews;

    // Authored: the defence amounts, their multiply marks and rows
    engine::Handle<engine::Text> coinAmountText;
    engine::Handle<engine::Text> goldAmountText;
    engine::Handle<engine::Text> lootAmountText;
    engine::Handle<engine::Text> diamondAmountText;
    engine::Handle<engine::Text> starAmountText;
    engine::Handle<engine::SceneObject> coinRvMultiplyFactorContainer;
    engine::Handle<engine::SceneObject> goldRvMultiplyFactorContainer;
    engine::Handle<engine::SceneObject> lootRvMultiplyFactorContainer;
    engine::Handle<engine::SceneObject> diamondRvMultiplyFactorContainer;
    engine::Handle<engine::SceneObject> starRvMultiplyFactorContainer;
    engine::Handle<engine::Text> coinMultiplyFactorText;
    engine::Handle<engine::Text> goldMultiplyFactorText;
    engine::Handle<engine::Text> lootMultiplyFactorText;
    engine::Handle<engine::Text> diamondMultiplyFactorText;
    engine::Handle<engine::Text> starMultiplyFactorText;
    engine::Handle<engine::SceneObject> goldAmountContainer;
    engine::Handle<engine::SceneObject> lootAmountContainer;
    engine::Handle<engine::SceneObject> earnedDiamondAmountContainer;
    engine::Handle<engine::SceneObject> earnedStarAmountContainer;

    // Authored: the speedups row, one box per card kind (1 min, 5 min, 1 h)
    engine::Handle<engine::RectTransform> earnedSpeedupsContainer;
    engine::Handle<engine::SceneObject> earnedSpeedups1Container;
    engine::Handle<engine::SceneObject> earnedSpeedups2Container;
    engine::Handle<engine::SceneObject> earnedSpeedups3Container;
    engine::Handle<engine::Text> earnedSpeedups1AmountText;
    engine::Handle<engine::SceneObject> earnedSpeedups1MultiplyFactorContainer;
    engine::Handle<engine::Text> earnedSpeedups1MultiplyFactorText;
    engine::Handle<engine::Text> earnedSpeedups2AmountText;
    engine::Handle<engine::SceneObject> earnedSpeedups2MultiplyFactorContainer;
    engine::Handle<engine::Text> earnedSpeedups2MultiplyFactorText;
    engine::Handle<engine::Text> earnedSpeedups3AmountText;
    engine::Handle<engine::SceneObject> earnedSpeedups3MultiplyFactorContainer;
    engine::Handle<engine::Text> earnedSpeedups3MultiplyFactorText;

    // Authored: rank bar, destroyed-unit lines, buttons, multiplier and diamonds
    engine::Handle<RankUIController> rankUIController;
    engine::Handle<engine::RectTransform> winScreenMessageLayout;
    engine::Handle<engine::RectTransform> destroyedEnemiesContainer;
    std::string destroyedEnemyMessageTemplate; // template of one line (a DestroyedEnemyMessage)
    engine::Handle<engine::SceneObject> noRvContainer;
    engine::Handle<engine::SceneObject> loseButtons;
    engine::Handle<engine::SceneObject> multiplyContainer;
    engine::Handle<MultiplierUI> multiplierUI;
    engine::Handle<engine::RectTransform> buttonsContainer; // not read
    engine::Handle<DiamondCollectAnimation> diamondCollectAnimation;

    // Authored: the attack and duel layouts (profile panels are ProfileDataUIVisualiser objects)
    std::vector<engine::Handle<engine::SceneObject>> playerProfileDataUIVisualisers;
    std::vector<engine::Handle<engine::SceneObject>> opponentProfileDataUIVisualisers;
    engine::Handle<engine::SceneObject> duelLoseTitle;
    engine::Handle<engine::SceneObject> duelVictoryTitle;
    engine::Handle<engine::SceneObject> playerEarnedStarAmountContainerForDuel;
    engine::Handle<engine::SceneObject> playerCoinAmountContainerForDuel;
    engine::Handle<engine::SceneObject> playerKillsDoneContainerForDuel;
    engine::Handle<engine::Text> playerStarAmountTextForDuel;
    engine::Handle<engine::Text> playerCoinAmountTextForDuel;
    engine::Handle<engine::Text> playerKillsDoneTextForDuel;
    engine::Handle<engine::SceneObject> coinMultiplicationContainerForDuel;
    engine::Handle<engine::Text> coinMultiplicationTextForDuel;
    engine::Handle<engine::SceneObject> starsMultiplicationContainerForDuel;
    engine::Handle<engine::Text> starsMultiplicationTextForDuel;
    engine::Handle<engine::Text> playerCoinAmountTextForAttack;
    engine::Handle<engine::Text> playerStarAmountTextForAttack;
    engine::Handle<engine::SceneObject> coinMultiplicationContainerForAttack;
    engine::Handle<engine::Text> coinMultiplicationTextForAttack;
    engine::Handle<engine::SceneObject> starsMultiplicationContainerForAttack;
    engine::Handle<engine::Text> starsMultiplicationTextForAttack;
    engine::Handle<engine::SceneObject> playerAttackModeDataUIVisualiser;
    engine::Handle<engine::SceneObject> coinsRevengeMultiplyContainer;
    engine::Handle<engine::Text> coinsRevengeMultiplyText;
    engine::Handle<engine::SceneObject> starsRevengeMultiplyContainer;
    engine::Handle<engine::Text> starsRevengeMultiplyText;

    // Filling, called by the view manager after it starts the fade-in; std::out_of_range naming
    // "gameplayType" for a type outside the three.
    void WinScreen(GameplayType gameplayType);
    void LoseScreen(GameplayType gameplayType);
    bool IsWinScreen() const { return isWinScreen; }
    GameplayType ShownGameplayType() const { return shownGameplayType; }

    // Rank: the saved rank on the view's widget when the home opens; the hand-over of a won
    // defence battle (before or after the fill); the bar once the fade-in is over.
    void SetRank();
    void UpdateRankPoints(int oldPoints, int newPoints, int currentRankIndex);
    void PrepareCollectedDiamondsAnimation(int collectedDiamondsAmount);
    void AnimateRankPoints();
    void DoDiamondsCollectedAnimation();
    int RankOldPoints() const { return _rankOldPoints; }
    int RankNewPoints() const { return _rankNewPoints; }
    int CurrentRankIndex() const { return _currentRankIndex; }
    int DiamondsCollected() const { return _diamondsCollected; }

    // Buttons: continue, and the multiply offer (through the multiplier widget).
    void OnNextBtnClick();
    void OnMultiplyBtnClick(float multiplyFactor);
    void GrantMultiplyReward(float multiplyFactor);
    void DoMultiplyAnimation();
    bool WasRvShown() const { return _wasRvShown; }
    void RewardedVideoStarted() { _wasRvShown = true; }

    // The attack and duel sequences; each starts as a routine of the view, nobody waits for it.
    void DuelGameplayModeWinScreen();
    void DuelGameplayModeLoseScreen();
    void AttackGameplayModeWinScreen();
    void AttackGameplayModeLoseScreen();

    // State
    const std::vector<engine::Handle<DestroyedEnemyMessage>>& DestroyedEnemyMessages() const {
        return _destroyedEnemyMessages;
    }
    bool IsMissionInfoRunning() const { return _missionInfoRoutineC.IsRunning(); }
    bool IsMultiplyAnimationRunning() const { return _multiplyAnimationC.IsRunning(); }
    bool IsModeSequenceRunning() const { return _modeSequenceC.IsRunning(); }
    // The battle record shown: the battle record manager's, or an empty one without it.
    BattleGameData& ShownBattleGameData();

    // Counts every text from its start to its end together over `duration` seconds, one frame at
    // a time; the last pass writes the end values.
    static engine::Routine TextFieldsCounter(float duration, std::vector<CountOverTimeInfo> infos);

private:
    void DefenceGameplayModeWinScreen();
    void ClearMissionInfo();
    void SpawnDestroyedEnemiesMessages();
    void UpdateCompletedMissionInfo();
    engine::Routine MissionInfoRoutine();
    engine::Routine CoinAnimationLoop(float coinStart, float coinEnd, float lootStart, float lootEnd,
                                      float diamondStart, float diamondEnd, float goldStart, float goldEnd,
                                      float starsStart, float starsEnd);
    engine::Routine MultiplyAnimationRoutine();
    void ShowContinueButtons();
    void ShowRetryButton();
    void ShowProfilePanels();
    void StartModeSequence(engine::Routine sequence);
    engine::Routine DuelWinSequence();
    engine::Routine DuelLoseSequence();
    engine::Routine DuelResultSequence(bool won);
    engine::Routine AttackWinSequence();
    engine::Routine ShowAttackModeRevengeMultiplyButtons(float multiply);
    void HideSpeedupMarks();
    void ShowDuelFigures(bool shown);
    void StopRoutineIfRunning(engine::RoutineHandle& routine);
    static void OpenHome();
    static IBattleTally& Tally();

    bool isWinScreen = false;
    GameplayType shownGameplayType = GameplayType::Defence;
    std::vector<engine::Handle<DestroyedEnemyMessage>> _destroyedEnemyMessages;
    BattleGameData _noBattleGameData; // shown when no battle record manager is loaded
    bool _wasRvShown = false;
    int _rankOldPoints = 0;
    int _rankNewPoints = 0;
    int _currentRankIndex = 0;
    int _diamondsCollected = 0;
    engine::RoutineHandle _missionInfoRoutineC;
    engine::RoutineHandle _multiplyAnimationC;
    engine::RoutineHandle _modeSequenceC;
};
