// The attack and duel result sequences of the end screen.
#include "game/progression/endscreen/OldBattleEndView.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/services/GameServices.h"
#include "game/progression/ActorManager.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/endscreen/FactorText.h"
#include "game/progression/services/IBattleTally.h"
#include "game/progression/services/IProgressionModes.h"

using WidgetSteps::SetActive;
using WidgetSteps::SetText;

namespace {

// Length in seconds of one count. A duel runs three of them in a row, so its buttons appear after
// about 1.5 seconds.
constexpr float CountSeconds = 0.5f;

IProgressionModes& Modes() {
    return GameServices::Get<IProgressionModes>();
}

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
}

OldBattleEndView::CountOverTimeInfo Count(const engine::Handle<engine::Text>& text, float start, float end) {
    return {text, start, end};
}

} // namespace

// Counts the given labels up together, one step per frame, on one shared clock. The list is taken
// by value because the coroutine lives on over many frames, while the callers pass a temporary.
engine::Routine OldBattleEndView::TextFieldsCounter(float duration, std::vector<CountOverTimeInfo> infos) {
    if (infos.empty()) co_return;
    float t = 0.0f;
    const float start = engine::FrameLoop::Current().TimeSinceStart();
    // The loop ends only after a pass with t above 1, so the last number written comes from such a
    // t. With 0.5 seconds, a frame at 0.48 gives t = 0.96 and goes on; the next at 0.512 gives
    // 1.024, writes its value and ends the count.
    while (t <= 1.0f) {
        const float elapsed = engine::FrameLoop::Current().TimeSinceStart() - start;
        // A duration of zero or less gives t = 2 without a division, so the count is a single
        // pass.
        t = duration > 0.0f ? elapsed / duration : 2.0f;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayUIEffect1Sound();
        for (const CountOverTimeInfo& info : infos) {
            // Looked up again on each frame, since a label can go away between frames; the
            // remaining labels still count.
            engine::Text* text = info._textToCountOverTime.Get();
            if (text == nullptr) continue;
            const int value = WidgetSteps::CountValue(info._startValue, info._endValue, t);
            // Rewrites the text only when the shown number changes. The test for an empty text
            // lets a cleared label get its number on the first pass, even if that number is 0.
            if (text->GetText().empty() || WidgetSteps::WholeNumberOf(text->GetText()) != value)
                text->SetText(std::to_string(value));
        }
        co_await engine::NextFrame();
    }
}

void OldBattleEndView::ShowProfilePanels() {
    IProgressionModes& modes = Modes();
    const ActorManager::ProfileData player = modes.DuelPlayerProfile();
    const ActorManager::ProfileData opponent = modes.DuelOpponentProfile();
    for (const auto& panel : playerProfileDataUIVisualisers)
        if (engine::SceneObject* o = panel.Get()) modes.ShowProfile(*o, player);
    for (const auto& panel : opponentProfileDataUIVisualisers)
        if (engine::SceneObject* o = panel.Get()) modes.ShowProfile(*o, opponent);
}

// Keeps at most one result sequence running: the old one is stopped before the new one starts. On
// an inactive view the old one is still stopped, but the new one is dropped without being started.
void OldBattleEndView::StartModeSequence(engine::Routine sequence) {
    StopRoutineIfRunning(_modeSequenceC);
    if (!IsActiveAndEnabled()) return;
    _modeSequenceC = StartRoutine(std::move(sequence));
}

void OldBattleEndView::DuelGameplayModeWinScreen() {
    StartModeSequence(DuelWinSequence());
}

void OldBattleEndView::DuelGameplayModeLoseScreen() {
    StartModeSequence(DuelLoseSequence());
}

void OldBattleEndView::AttackGameplayModeWinScreen() {
    StartModeSequence(AttackWinSequence());
}

void OldBattleEndView::AttackGameplayModeLoseScreen() {
    // A lost attack is not tallied: nothing to count.
    ShowRetryButton();
}

engine::Routine OldBattleEndView::DuelWinSequence() {
    return DuelResultSequence(true);
}

engine::Routine OldBattleEndView::DuelLoseSequence() {
    return DuelResultSequence(false);
}

// Kills, coins (a lost duel is tallied too) and stars (none for a loss) counted one after the
// other, then the way on: continue after a win, retry after a loss.
engine::Routine OldBattleEndView::DuelResultSequence(bool won) {
    SetActive(duelVictoryTitle, won);
    SetActive(duelLoseTitle, !won);
    // Cleared up front because the counts run one after the other; until its turn comes, a label
    // stays blank instead of showing an earlier number.
    SetText(playerCoinAmountTextForDuel, "");
    SetText(playerStarAmountTextForDuel, "");
    SetText(playerKillsDoneTextForDuel, "");
    const float kills = static_cast<float>(Modes().DuelPlayerKills());
    {
        engine::Routine count =
            TextFieldsCounter(CountSeconds, {Count(playerKillsDoneTextForDuel, 0.0f, kills)});
        // Suspends this sequence until the kills are counted, so the coins begin only afterwards.
        co_await std::move(count);
    }
    const float coins = static_cast<float>(Tally().TotalCoinsForDestroyedUnits());
    {
        engine::Routine count =
            TextFieldsCounter(CountSeconds, {Count(playerCoinAmountTextForDuel, 0.0f, coins)});
        co_await std::move(count);
    }
    // A loss still counts from 0 to 0: the label gets its 0 and the step takes its usual time.
    const float stars = won ? static_cast<float>(ShownBattleGameData().collectedStarsAmount) : 0.0f;
    {
        engine::Routine count =
            TextFieldsCounter(CountSeconds, {Count(playerStarAmountTextForDuel, 0.0f, stars)});
        co_await std::move(count);
    }
    PlayButtonSound();
    // Forgets this routine before the buttons are shown, so a later StartModeSequence does not try
    // to stop a sequence that is already at its end.
    _modeSequenceC = {};
    if (won)
        ShowContinueButtons();
    else
        ShowRetryButton();
}

// Counts coins and then stars. For a revenge battle these counts stop at the amounts before the
// multiplier, the multiplier marks grow in, and a last count takes both labels to the full totals.
engine::Routine OldBattleEndView::AttackWinSequence() {
    SetText(playerCoinAmountTextForAttack, "");
    SetText(playerStarAmountTextForAttack, "");
    SetActive(coinsRevengeMultiplyContainer, false);
    SetActive(starsRevengeMultiplyContainer, false);

    const bool revenge = ShownBattleGameData().isRevenge;
    const float m = Modes().RevengeBattlesRewardMultiplier();
    const int coins = Tally().TotalCoinsForDestroyedUnits();
    const int stars = ShownBattleGameData().collectedStarsAmount;
    // Outside revenge these stay equal to the totals, so the first two counts already end on the
    // final numbers.
    int coinsBefore = coins;
    int starsBefore = stars;
    if (revenge) {
        // Whole-number divisions by the truncated multiplier; a divisor of 0 gives 0.
        const int divisor = static_cast<int>(m);
        // With m = 2.5 the divisor is 2: 250 coins start from 125 and 5 stars from 2. With m = 0.5
        // the divisor is 0, so both labels stay at 0 until the last count. The totals themselves
        // are never changed here.
        coinsBefore = divisor != 0 ? coins / divisor : 0;
        starsBefore = divisor != 0 ? stars / divisor : 0;
    }
    if (engine::SceneObject* panel = playerAttackModeDataUIVisualiser.Get())
        if (const ActorManager* actors = ActorManager::Instance())
            Modes().ShowProfile(*panel, actors->GetPlayerData());

    {
        engine::Routine count = TextFieldsCounter(
            CountSeconds, {Count(playerCoinAmountTextForAttack, 0.0f, static_cast<float>(coinsBefore))});
        co_await std::move(count);
    }
    {
        engine::Routine count = TextFieldsCounter(
            CountSeconds, {Count(playerStarAmountTextForAttack, 0.0f, static_cast<float>(starsBefore))});
        co_await std::move(count);
    }
    if (revenge) {
        co_await ShowAttackModeRevengeMultiplyButtons(m);
        co_await engine::WaitSeconds(0.5f);
        {
            // Both labels go into one call, so coins and stars rise in step, each from the number
            // its first count ended on.
            engine::Routine count = TextFieldsCounter(
                CountSeconds, {Count(playerCoinAmountTextForAttack, static_cast<float>(coinsBefore),
                                     static_cast<float>(coins)),
                               Count(playerStarAmountTextForAttack, static_cast<float>(starsBefore),
                                     static_cast<float>(stars))});
            co_await std::move(count);
        }
    }
    PlayButtonSound();
    _modeSequenceC = {};
    ShowContinueButtons();
}

// Writes the multiplier on both marks, grows them from nothing and finishes when neither is
// growing any more. A missing container is skipped, though its text is still set.
engine::Routine OldBattleEndView::ShowAttackModeRevengeMultiplyButtons(float multiply) {
    const std::string label = "REVENGED X" + FactorText::TwoDecimals(multiply);
    std::vector<engine::Tween> growing;
    for (const auto& [container, text] :
         {std::pair{&coinsRevengeMultiplyContainer, &coinsRevengeMultiplyText},
          std::pair{&starsRevengeMultiplyContainer, &starsRevengeMultiplyText}}) {
        SetText(*text, label);
        engine::SceneObject* mark = container->Get();
        if (mark == nullptr) continue;
        mark->SetActive(true);
        engine::Transform& transform = mark->GetTransform();
        // Stops a scale tween left on the mark, which would otherwise work against the new one.
        engine::Tweens::KillTweensOf(&transform);
        transform.SetLocalScale(engine::Vector3::Zero());
        // OutBack carries the scale past full size before it settles at one.
        growing.push_back(engine::Tweens::Scale(transform, engine::Vector3::One(), 0.3f)
                              .SetEase(engine::Ease::OutBack, 3.0f));
    }
    // The condition holds its own copy of the tween list. If both containers are missing the list
    // is empty, the condition is true at the first check and the sequence is not held up.
    const engine::ConditionAwaiter grown = engine::WaitUntil([growing] {
        for (const engine::Tween& tween : growing)
            if (tween.IsActive()) return false;
        return true;
    });
    co_await grown;
}
