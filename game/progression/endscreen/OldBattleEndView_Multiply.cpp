/*
 * Pays out the reward multiplied by a rewarded video and plays the new totals on the end screen. A
 * press on the offer starts the video if one is available and otherwise moves straight on; the
 * video's callback chooses between the grant and moving on. The grant first updates the tally, the
 * battle record and the saved amounts, then starts the animation. The animation counts from the
 * numbers still on the labels to the totals now in the tally and the record, so the grant must not
 * rewrite those labels itself.
 */
#include "game/progression/endscreen/OldBattleEndView.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Str.h"
#include "engine/sdk/Quenkit.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/progression/LeaderboardManager.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/endscreen/FactorText.h"
#include "game/progression/ranks/RankManager.h"
#include "game/progression/services/IBattleTally.h"

using WidgetSteps::SetActive;
using WidgetSteps::SetText;

namespace {

// The whole number of factor × amount, rounded down.
int Times(float factor, int amount) {
    // A factor of 1.5 on 25 gives 37.5 and so 37. Callers that want only the extra pass the factor
    // less one: 0.5 on 25 gives 12.
    return static_cast<int>(std::floor(factor * static_cast<float>(amount)));
}

// Reads a number back from its label; the animation uses this as its start, as the old totals are
// already overwritten by then.
float ShownNumber(const engine::Handle<engine::Text>& text) {
    return static_cast<float>(WidgetSteps::WholeNumberOf(text));
}

} // namespace

void OldBattleEndView::OnMultiplyBtnClick(float multiplyFactor) {
    engine::Quenkit& sdk = GameServices::Sdk();
    if (sdk.IsRewardedVideoAvailable(engine::ShowLogs::Yes)) {
        // Set when the video is requested, before it is known whether the reward is earned.
        _wasRvShown = true;
        // The callback holds a handle instead of a bare pointer, because the view may be gone when
        // the video ends; in that case nothing is granted.
        const engine::Handle<OldBattleEndView> self(this);
        sdk.ShowRewardedVideo(
            [self, multiplyFactor](bool rewarded) {
                OldBattleEndView* view = self.Get();
                if (view == nullptr) return;
                // A video that ends without a reward goes on just as if none had been available.
                if (rewarded)
                    view->GrantMultiplyReward(multiplyFactor);
                else
                    view->OnNextBtnClick();
            },
            MultiplyX2RvPlacementName);
    } else {
        OnNextBtnClick();
    }
    // The offer is made once per screen.
    SetActive(multiplyContainer, false);
    SetActive(noRvContainer, false);
}

void OldBattleEndView::GrantMultiplyReward(float multiplyFactor) {
    const float f = multiplyFactor;
    const std::string mark = engine::Str('x', FactorText::Invariant(f));
    BattleGameData& record = ShownBattleGameData();
    const GameplayType running = BattleManager::CurrentGameplayType();

    // These marks are switched on in every mode; the duel and attack screens have further ones of
    // their own, chosen by the running mode below.
    for (const auto* container :
         {&coinRvMultiplyFactorContainer, &lootRvMultiplyFactorContainer, &diamondRvMultiplyFactorContainer,
          &starRvMultiplyFactorContainer, &goldRvMultiplyFactorContainer})
        SetActive(*container, true);
    for (const auto* text : {&coinMultiplyFactorText, &lootMultiplyFactorText, &diamondMultiplyFactorText,
                             &starMultiplyFactorText, &goldMultiplyFactorText})
        SetText(*text, mark);
    if (running == GameplayType::Duel) {
        SetActive(coinMultiplicationContainerForDuel, true);
        SetActive(starsMultiplicationContainerForDuel, true);
        SetText(coinMultiplicationTextForDuel, mark);
        SetText(starsMultiplicationTextForDuel, mark);
    } else if (running == GameplayType::Attack) {
        SetActive(coinMultiplicationContainerForAttack, true);
        SetActive(starsMultiplicationContainerForAttack, true);
        SetText(coinMultiplicationTextForAttack, mark);
        SetText(starsMultiplicationTextForAttack, mark);
    }

    DataManager* data = DataManager::Instance();
    IBattleTally& tally = Tally();
    const int coins = tally.TotalCoinsForDestroyedUnits();
    // Only the extra goes to the save, while the tally gets the new total. With f = 3 and 200
    // coins, 400 are added to the save and the tally becomes 600. Without a data manager the tally
    // still rises.
    const int extraCoins = Times(f - 1.0f, coins);
    if (data != nullptr) data->UpdateCoinsAmount(extraCoins);
    tally.SetTotalCoinsForDestroyedUnits(coins + extraCoins);

    const int extraGold = Times(f - 1.0f, record.collectedGoldsAmount);
    if (data != nullptr) data->UpdateGoldAmount(extraGold);
    record.collectedGoldsAmount += extraGold;

    // The loot is not saved here: the base-building chain's build spends the record's loot.
    const int loot = tally.TotalLootForDestroyedUnits();
    tally.SetTotalLootForDestroyedUnits(loot + Times(f - 1.0f, loot));

    // The shown count rises by the same extra that the rank manager is given, and rises even when
    // there is no rank manager.
    if (_diamondsCollected != 0) {
        const int extraDiamonds = Times(f - 1.0f, _diamondsCollected);
        _diamondsCollected += extraDiamonds;
        if (RankManager* ranks = RankManager::Instance()) ranks->IncreaseDiamondsAmount(extraDiamonds);
    }

    if ((running == GameplayType::Duel || running == GameplayType::Attack) &&
        record.collectedStarsAmount > 0) {
        // Unlike the coins, the stars are replaced by the whole product: 3 stars at 1.5 become 4.
        // The leaderboard gets this full number, not the extra.
        record.collectedStarsAmount = Times(f, record.collectedStarsAmount);
        // Collected when the home opens.
        if (LeaderboardManager* leaderboard = LeaderboardManager::Instance())
            leaderboard->prevLevelCollectedStarsAmount = record.collectedStarsAmount;
    }

    if (tally.CollectedSpeedups()) throw std::logic_error("Speedups' multiplication is not handled.");
    DoMultiplyAnimation();
}

void OldBattleEndView::DoMultiplyAnimation() {
    StopRoutineIfRunning(_multiplyAnimationC);
    if (!IsActiveAndEnabled()) return;
    _multiplyAnimationC = StartRoutine(MultiplyAnimationRoutine());
}

// Chooses the start numbers from the labels of the running mode. Amounts without a label in that
// mode keep a start of 0. For a duel showing 120 coins and a factor of 2, the coins run from 120
// to 240.
engine::Routine OldBattleEndView::MultiplyAnimationRoutine() {
    const BattleGameData& record = ShownBattleGameData();
    const IBattleTally& tally = Tally();
    float coinStart = 0.0f;
    float lootStart = 0.0f;
    float goldStart = 0.0f;
    float diamondStart = 0.0f;
    float starsStart = 0.0f;
    switch (BattleManager::CurrentGameplayType()) {
    case GameplayType::Defence:
        coinStart = ShownNumber(coinAmountText);
        lootStart = ShownNumber(lootAmountText);
        goldStart = ShownNumber(goldAmountText);
        diamondStart = ShownNumber(diamondAmountText);
        break;
    case GameplayType::Duel:
        coinStart = ShownNumber(playerCoinAmountTextForDuel);
        starsStart = ShownNumber(playerStarAmountTextForDuel);
        break;
    case GameplayType::Attack:
        coinStart = ShownNumber(playerCoinAmountTextForAttack);
        starsStart = ShownNumber(playerStarAmountTextForAttack);
        break;
    }
    const float diamondEnd = _diamondsCollected != 0 ? static_cast<float>(_diamondsCollected) : 0.0f;
    // The arguments are start and end pairs in the order coins, loot, diamonds, gold, stars. All
    // ten are floats, so a swapped pair would still compile.
    co_await CoinAnimationLoop(coinStart, static_cast<float>(tally.TotalCoinsForDestroyedUnits()), lootStart,
                               static_cast<float>(tally.TotalLootForDestroyedUnits()), diamondStart,
                               diamondEnd, goldStart, static_cast<float>(record.collectedGoldsAmount),
                               starsStart, static_cast<float>(record.collectedStarsAmount));
    co_await engine::WaitSeconds(0.5f);
    // Cleared before moving on, so the member no longer names a routine that is at its end.
    _multiplyAnimationC = {};
    // No interstitial follows: the video was started on this screen.
    OnNextBtnClick();
}
