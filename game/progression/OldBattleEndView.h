#pragma once

#include "game/core/GameTypes.h"
#include "game/core/base/GameUIView.h"

// The battle end screen.
//
// FIXME: the layouts per gameplay type, the count-ups, destroyed-unit lines, multiplier and
// rank bar come with the end screen; it keeps what they will read.
class OldBattleEndView : public GameUIView<OldBattleEndView> {
public:
    // Filling
    void WinScreen(GameplayType gameplayType);
    void LoseScreen(GameplayType gameplayType);
    bool IsWinScreen() const { return isWinScreen; }
    GameplayType ShownGameplayType() const { return shownGameplayType; }

    // Rank hand-over of a won defence battle, read when the rank bar runs.
    void SetRank();
    void UpdateRankPoints(int oldPoints, int newPoints, int currentRankIndex);
    void PrepareCollectedDiamondsAnimation(int collectedDiamondsAmount);
    void AnimateRankPoints();
    int RankOldPoints() const { return _rankOldPoints; }
    int RankNewPoints() const { return _rankNewPoints; }
    int CurrentRankIndex() const { return _currentRankIndex; }
    int DiamondsCollected() const { return _diamondsCollected; }

    // Leaving: the continue buttons. An interstitial comes first when the remote order puts it
    // on leaving, the saved total level has reached the first interstitial level and no
    // end-screen video was watched for this battle; the home opens when the ad is over.
    void OnNextBtnClick();
    void RewardedVideoStarted() { _wasRvShown = true; }

private:
    static void OpenHome();

    bool isWinScreen = false;
    GameplayType shownGameplayType = GameplayType::Defence;
    bool _wasRvShown = false;
    int _rankOldPoints = 0;
    int _rankNewPoints = 0;
    int _currentRankIndex = 0;
    int _diamondsCollected = 0;
};
