/*
 * Keeps the outcome and rank figures of a finished battle and handles leaving the screen. The
 * continue click either opens the home at once or shows an interstitial whose callback opens it.
 */
#include "game/progression/OldBattleEndView.h"

#include "engine/sdk/Quenkit.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IHomeScreen.h"

void OldBattleEndView::WinScreen(GameplayType gameplayType) {
    isWinScreen = true;
    shownGameplayType = gameplayType;
    // Clears the mark of an earlier battle's video, which would otherwise hold back the
    // interstitial in OnNextBtnClick.
    _wasRvShown = false;
}

void OldBattleEndView::LoseScreen(GameplayType gameplayType) {
    isWinScreen = false;
    shownGameplayType = gameplayType;
}

void OldBattleEndView::SetRank() {
    // FIXME: RankUIController.SetRank on the view's rank widget.
}

void OldBattleEndView::UpdateRankPoints(int oldPoints, int newPoints, int currentRankIndex) {
    _rankOldPoints = oldPoints;
    _rankNewPoints = newPoints;
    _currentRankIndex = currentRankIndex;
}

void OldBattleEndView::PrepareCollectedDiamondsAnimation(int collectedDiamondsAmount) {
    _diamondsCollected = collectedDiamondsAmount;
}

void OldBattleEndView::AnimateRankPoints() {
    // FIXME: RankUIController.AnimateRankPoints with the stored values, then the mission info.
}

void OldBattleEndView::OnNextBtnClick() {
    using Brevanta::Monetization::AdRemoteSettings;
    using Brevanta::Monetization::FSOrder;
    const AdRemoteSettings& ads = AdRemoteSettings::config;
    DataManager* data = DataManager::Instance();
    // A missing DataManager counts as level 0.
    const int totalLevel = data != nullptr ? data->GetTotalLevelNumber() : 0;
    // FIXME: also no interstitial after the booster offer's video, once the boosters exist.
    const bool interstitialFirst =
        ads.fSOrder == FSOrder::WinscreenContinuegameFS && !_wasRvShown && totalLevel >= ads.firstFSLevel;
    // With firstFSLevel at 5, level 4 goes straight home, while level 5 gets the ad if the order
    // and the video mark allow it.
    if (!interstitialFirst) {
        OpenHome();
        return;
    }
    // The callback ignores whether an ad was shown, so the home opens in both cases.
    GameServices::Sdk().ShowInterstitial([](bool /*shown*/) { OpenHome(); }, engine::IgnoreConditions::No, "");
}

void OldBattleEndView::OpenHome() {
    GameServices::Get<IHomeScreen>().OpenHomeAfterBattle();
}
