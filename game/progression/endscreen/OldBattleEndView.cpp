/*
 * Fills the battle results view for a won or lost battle and carries a defence win through to the
 * multiply offer and the way home. WinScreen and LoseScreen stop what an earlier battle left
 * running, then switch the parts of each mode; a defence win also lays out its rows and
 * destroyed-unit lines. AnimateRankPoints comes after the fill, and its completion starts
 * MissionInfoRoutine, which counts the amounts up in CoinAnimationLoop and ends in
 * ShowContinueButtons. Tally and battle record are read afresh at these steps, so both must keep
 * the finished battle's figures until the buttons are up. OnNextBtnClick leaves for home, directly
 * or after an interstitial.
 */
#include "game/progression/endscreen/OldBattleEndView.h"

#include <stdexcept>

#include "engine/core/Str.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdk/Quenkit.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/skills/DiamondCollectAnimation.h"
#include "game/battle/BattleGameData.h"
#include "game/battle/BattleManager.h"
#include "game/battle/services/ILevelBoosters.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleRecord.h"
#include "game/core/services/IHomeScreen.h"
#include "game/core/settings/AdRemoteSettings.h"
#include "game/core/settings/BaseRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/endscreen/DestroyedEnemyMessage.h"
#include "game/progression/endscreen/GunUnlockProgress.h"
#include "game/progression/endscreen/MultiplierUI.h"
#include "game/progression/ranks/RankUIController.h"
#include "game/progression/services/IBattleTally.h"

using WidgetSteps::IsShown;
using WidgetSteps::SetActive;
using WidgetSteps::SetText;

namespace {

// The base-building chain (BaseManager::IsBaseSystemActive) is the remote switch.
bool IsBaseSystemActive() {
    return Brevanta::Base::BaseRemoteSettings::config.baseSystemAvailable;
}

// The battle's booster offer (LevelBoosterManager while the battle scene is loaded).
bool DidPlayerWatchedBoosterRV() {
    return GameServices::Get<ILevelBoosters>().DidPlayerWatchedBoosterRV();
}

float Now() {
    return engine::FrameLoop::Current().TimeSinceStart();
}

// Takes the sound as a pointer to an AudioManager method, so callers need no null check: without
// an audio manager nothing plays.
void PlaySound(void (AudioManager::*play)()) {
    if (AudioManager* audio = AudioManager::Instance()) (audio->*play)();
}

// Writes the count into a shown text; the text is rewritten only when its number changes.
void WriteCount(const engine::Handle<engine::Text>& text, int value) {
    engine::Text* t = text.Get();
    if (t == nullptr || !t->Owner().ActiveInHierarchy()) return;
    // An empty text is written whatever the value, so a count of 0 still appears after
    // ClearMissionInfo has blanked the texts.
    if (!t->GetText().empty() && WidgetSteps::WholeNumberOf(t->GetText()) == value) return;
    t->SetText(std::to_string(value));
}

// Grows the text to 1.2 and back, 0.1 s each way. Running tweens are killed and the scale set to
// one first, since a pulse cut off halfway would otherwise become the new resting size.
void Pulse(const engine::Handle<engine::Text>& text) {
    engine::Text* t = text.Get();
    if (t == nullptr) return;
    engine::Transform& transform = t->GetTransform();
    engine::Tweens::KillTweensOf(&transform);
    transform.SetLocalScale(engine::Vector3::One());
    engine::Tweens::Scale(transform, engine::Vector3::One() * 1.2f, 0.1f).SetLoops(2, engine::LoopType::Yoyo);
}

// The destroyed-unit lines, in their fixed order.
struct UnitLine {
    EnemyTypes kind;
    // A function and not a string, so the name is fetched when the line is spawned rather than
    // when the table is built.
    std::string (*name)();
};

// This name and the three below are fixed English words, wrapped as functions to fit UnitLine
// beside the localized names.
std::string Boats() {
    return "Boats";
}
std::string Vehicles() {
    return "Vehicles";
}
std::string AirBalloons() {
    return "Air Balloons";
}
std::string Blimps() {
    return "Blimps";
}

// Lines are spawned in table order, so moving an entry moves its line on the screen. A kind that
// is not listed here gets no line, even if the tally counts it.
constexpr UnitLine UnitLines[] = {
    {EnemyTypes::Helicopter, &ScriptLocalization::HELICOPTERS},
    {EnemyTypes::FighterJet, &ScriptLocalization::FIGHTER_JETS},
    {EnemyTypes::BigPlane, &ScriptLocalization::PLANES},
    {EnemyTypes::Warship, &ScriptLocalization::SHIPS},
    {EnemyTypes::Boat, &Boats},
    {EnemyTypes::SmallBoat, &ScriptLocalization::SMALL_BOATS},
    {EnemyTypes::Vehicle, &Vehicles},
    {EnemyTypes::Balloon, &AirBalloons},
    {EnemyTypes::Blimp, &Blimps},
};

} // namespace

IBattleTally& OldBattleEndView::Tally() {
    return GameServices::Get<IBattleTally>();
}

// Hands out the live record by reference, so a caller that writes to it changes the battle's own
// record. The fallback is a member, which keeps the reference valid as long as the view exists.
BattleGameData& OldBattleEndView::ShownBattleGameData() {
    if (BattleGameData* record = GameServices::Get<IBattleRecord>().EditableCurrentBattleGameData())
        return *record;
    return _noBattleGameData;
}

void OldBattleEndView::StopRoutineIfRunning(engine::RoutineHandle& routine) {
    if (!routine.IsEmpty()) StopRoutine(routine);
}

// Layout

void OldBattleEndView::WinScreen(GameplayType gameplayType) {
    // Checked before anything is touched: a type without a name throws and leaves the view as it
    // was.
    if (GameplayTypeName(gameplayType)[0] == '\0') throw std::out_of_range("gameplayType");
    isWinScreen = true;
    shownGameplayType = gameplayType;
    // Stopped before the reset below, or a sequence of the previous battle could go on writing its
    // counts into the freshly filled texts.
    StopRoutineIfRunning(_missionInfoRoutineC);
    StopRoutineIfRunning(_multiplyAnimationC);
    StopRoutineIfRunning(_modeSequenceC);

    // Each win starts without a watched video; a leftover true would keep OnNextBtnClick from
    // showing the interstitial.
    _wasRvShown = false;
    // A defence win keeps the number, because PrepareCollectedDiamondsAnimation may have set it
    // before this fill. The other modes drop it.
    if (gameplayType != GameplayType::Defence) _diamondsCollected = 0;
    SetActive(winScreen, true);
    SetActive(loseScreen, false);
    // Both button groups stay hidden until ShowContinueButtons picks one of them.
    SetActive(multiplyContainer, false);
    SetActive(noRvContainer, false);
    ShowDuelFigures(gameplayType == GameplayType::Duel);

    switch (gameplayType) {
    case GameplayType::Duel:
        SetActive(duelGameplayModeViews, true);
        SetActive(defenceGameplayModeViews, false);
        SetActive(attackGameplayModeViews, false);
        ShowProfilePanels();
        SetActive(coinMultiplicationContainerForDuel, false);
        SetActive(starRvMultiplyFactorContainer, false);
        // The duel's own star mark too, or a multiplied duel leaves it on the next one.
        SetActive(starsMultiplicationContainerForDuel, false);
        DuelGameplayModeWinScreen();
        break;
    case GameplayType::Attack:
        SetActive(defenceGameplayModeViews, false);
        SetActive(duelGameplayModeViews, false);
        SetActive(attackGameplayModeViews, true);
        SetActive(coinMultiplicationContainerForAttack, false);
        SetActive(starsMultiplicationContainerForAttack, false);
        AttackGameplayModeWinScreen();
        break;
    case GameplayType::Defence:
        SetActive(defenceGameplayModeViews, true);
        SetActive(duelGameplayModeViews, false);
        SetActive(attackGameplayModeViews, false);
        // Only prepares rows and lines. The count-up waits for AnimateRankPoints, so that it does
        // not run behind the fade-in.
        DefenceGameplayModeWinScreen();
        break;
    }
}

void OldBattleEndView::LoseScreen(GameplayType gameplayType) {
    if (GameplayTypeName(gameplayType)[0] == '\0') throw std::out_of_range("gameplayType");
    isWinScreen = false;
    shownGameplayType = gameplayType;
    StopRoutineIfRunning(_missionInfoRoutineC);
    StopRoutineIfRunning(_multiplyAnimationC);
    StopRoutineIfRunning(_modeSequenceC);

    SetActive(winScreen, false);
    SetActive(loseScreen, true);
    ShowDuelFigures(gameplayType == GameplayType::Duel);
    switch (gameplayType) {
    case GameplayType::Duel:
        // Hidden before the duel's sequence starts; ShowRetryButton is what turns them on again.
        SetActive(loseButtons, false);
        SetActive(defenceGameplayModeViews, false);
        SetActive(attackGameplayModeViews, false);
        SetActive(duelGameplayModeViews, false);
        ShowProfilePanels();
        DuelGameplayModeLoseScreen();
        break;
    case GameplayType::Attack:
        SetActive(defenceGameplayModeViews, false);
        SetActive(duelGameplayModeViews, false);
        SetActive(attackGameplayModeViews, true);
        AttackGameplayModeLoseScreen();
        break;
    case GameplayType::Defence:
        // A lost defence battle has nothing to count, so no sequence is started here.
        SetActive(defenceGameplayModeViews, true);
        SetActive(duelGameplayModeViews, false);
        SetActive(attackGameplayModeViews, false);
        break;
    }
}

// Defence win

void OldBattleEndView::DefenceGameplayModeWinScreen() {
    SetActive(earnedStarAmountContainer, false);
    SetActive(coinRvMultiplyFactorContainer, false);
    SetActive(goldRvMultiplyFactorContainer, false);
    SetActive(lootRvMultiplyFactorContainer, false);
    SetActive(diamondRvMultiplyFactorContainer, false);
    SetActive(starRvMultiplyFactorContainer, false);

    const BattleGameData& record = ShownBattleGameData();
    for (const auto* text :
         {&coinAmountText, &goldAmountText, &lootAmountText, &diamondAmountText, &starAmountText})
        SetText(*text, "0");

    // The loot row follows the base system switch alone and shows even for 0 loot, while the gold
    // row needs at least one collected gold.
    SetActive(lootAmountContainer, IsBaseSystemActive());
    SetActive(goldAmountContainer, record.collectedGoldsAmount > 0);
    // Right only if the diamonds were handed over before the fill; when they come later,
    // PrepareCollectedDiamondsAnimation sets the row again.
    SetActive(earnedDiamondAmountContainer, _diamondsCollected != 0);
    const bool holdsSpeedups = Tally().CollectedSpeedups().has_value();
    if (engine::RectTransform* row = earnedSpeedupsContainer.Get()) row->Owner().SetActive(holdsSpeedups);
    if (holdsSpeedups) HideSpeedupMarks();

    // Must come before the spawning, since it destroys every child of the lines' container.
    ClearMissionInfo();
    SpawnDestroyedEnemiesMessages();
}

void OldBattleEndView::ShowDuelFigures(bool shown) {
    SetActive(playerKillsDoneContainerForDuel, shown);
    SetActive(playerCoinAmountContainerForDuel, shown);
    SetActive(playerEarnedStarAmountContainerForDuel, shown);
    // A duel fill leaves the two titles as they are; only the other modes switch them off here.
    if (shown) return;
    SetActive(duelVictoryTitle, false);
    SetActive(duelLoseTitle, false);
}

void OldBattleEndView::HideSpeedupMarks() {
    SetActive(earnedSpeedups1MultiplyFactorContainer, false);
    SetActive(earnedSpeedups2MultiplyFactorContainer, false);
    SetActive(earnedSpeedups3MultiplyFactorContainer, false);
}

void OldBattleEndView::ClearMissionInfo() {
    if (engine::RectTransform* container = destroyedEnemiesContainer.Get()) {
        // Works on a copy of the child list, so destroying children cannot disturb the loop.
        const std::vector<engine::Transform*> children = container->Children();
        for (engine::Transform* child : children)
            child->Owner().Destroy();
    }
    // Stale handles must go too: MissionInfoRoutine waits 0.3 s per entry, even for one whose line
    // no longer exists.
    _destroyedEnemyMessages.clear();
    for (const auto* text :
         {&coinAmountText, &goldAmountText, &lootAmountText, &diamondAmountText, &starAmountText})
        SetText(*text, "");
    // The boxes stay hidden until MissionInfoRoutine shows those with a count above 0.
    if (Tally().CollectedSpeedups()) {
        SetActive(earnedSpeedups1Container, false);
        SetActive(earnedSpeedups2Container, false);
        SetActive(earnedSpeedups3Container, false);
    }
    if (DiamondCollectAnimation* diamonds = diamondCollectAnimation.Get()) diamonds->HideDiamonds();
}

// Makes one line per unit kind with a count above 0 and keeps a handle to it for
// MissionInfoRoutine to animate. The count and name are fixed at this moment; a later change of
// the tally does not reach the lines.
void OldBattleEndView::SpawnDestroyedEnemiesMessages() {
    engine::RectTransform* container = destroyedEnemiesContainer.Get();
    engine::SceneManager* scenes = engine::SceneManager::TryCurrent();
    const IBattleTally& tally = Tally();
    for (const UnitLine& line : UnitLines) {
        const int count = tally.DestroyedUnitsAmount(line.kind);
        if (count <= 0) continue;
        // A missing container, scene manager or template name just leaves the lines out, whereas a
        // template without the DestroyedEnemyMessage component is an authoring mistake and throws
        // below.
        if (container == nullptr || scenes == nullptr || destroyedEnemyMessageTemplate.empty()) continue;
        engine::SceneObject& made = scenes->Instantiate(destroyedEnemyMessageTemplate, &container->Owner());
        DestroyedEnemyMessage* message = made.GetComponent<DestroyedEnemyMessage>();
        if (message == nullptr)
            throw InspectorInitializationException("OldBattleEndView: the template " +
                                                   destroyedEnemyMessageTemplate +
                                                   " holds no DestroyedEnemyMessage");
        message->Initialize(line.name(), count);
        _destroyedEnemyMessages.emplace_back(message);
    }
    // Rebuilt at once, after the last line is in, so that the layout already accounts for the new
    // lines.
    if (engine::RectTransform* layout = winScreenMessageLayout.Get())
        engine::LayoutRebuilder::ForceRebuild(*layout);
}

// Rank

void OldBattleEndView::SetRank() {
    if (RankUIController* widget = rankUIController.Get()) widget->SetRank();
}

// Only stores the values; AnimateRankPoints reads them later. No fill resets them, so this may be
// called before or after WinScreen.
void OldBattleEndView::UpdateRankPoints(int oldPoints, int newPoints, int currentRankIndex) {
    _rankOldPoints = oldPoints;
    _rankNewPoints = newPoints;
    _currentRankIndex = currentRankIndex;
}

void OldBattleEndView::PrepareCollectedDiamondsAnimation(int collectedDiamondsAmount) {
    _diamondsCollected = collectedDiamondsAmount;
    // Repeats the row's switch from the defence fill, for the case that the fill has already run
    // with the old number.
    SetActive(earnedDiamondAmountContainer, collectedDiamondsAmount != 0);
}

void OldBattleEndView::AnimateRankPoints() {
    // The completion holds a handle instead of the bare pointer, because the bar may finish after
    // the view is gone; Get then yields null and nothing happens.
    const engine::Handle<OldBattleEndView> self(this);
    auto completed = [self] {
        if (OldBattleEndView* view = self.Get()) view->UpdateCompletedMissionInfo();
    };
    RankUIController* widget = rankUIController.Get();
    // The completion has to run on this path too, since it alone starts the mission info and,
    // through it, the continue buttons.
    if (widget == nullptr || !widget->Owner().ActiveInHierarchy()) {
        // No bar to run: the mission info follows at once.
        completed();
        return;
    }
    widget->AnimateRankPoints(_rankOldPoints, _rankNewPoints, _currentRankIndex, completed);
}

void OldBattleEndView::DoDiamondsCollectedAnimation() {
    // With no diamonds the row is hidden, so neither the flight nor the counter is started.
    if (_diamondsCollected == 0) return;
    engine::Text* text = diamondAmountText.Get();
    // The amount text's rectangle is handed over with the call, so the animation is skipped when
    // that text is not set.
    if (DiamondCollectAnimation* diamonds = diamondCollectAnimation.Get();
        diamonds != nullptr && text != nullptr)
        diamonds->DoDiamondsAnimation(text->Owner().GetTransformAs<engine::RectTransform>());
    if (text != nullptr) {
        // A counter still running from an earlier call would write into the same text, so it is
        // ended first.
        engine::Tweens::KillTweensOf(text);
        engine::Tweens::Counter(*text, 0, _diamondsCollected, 0.2f);
    }
}

// Mission info

void OldBattleEndView::UpdateCompletedMissionInfo() {
    // Restarts rather than doubles: two running copies would count the same texts and bring up the
    // buttons twice.
    StopRoutineIfRunning(_missionInfoRoutineC);
    // A routine belongs to an active view; if the view was hidden while the rank bar ran, the
    // mission info is dropped.
    if (!IsActiveAndEnabled()) return;
    _missionInfoRoutineC = StartRoutine(MissionInfoRoutine());
}

engine::Routine OldBattleEndView::MissionInfoRoutine() {
    if (GunUnlockProgress* progress = GunUnlockProgress::Instance()) progress->Animate();
    for (std::size_t i = 0; i < _destroyedEnemyMessages.size(); ++i) {
        if (DestroyedEnemyMessage* message = _destroyedEnemyMessages[i].Get()) message->Animate();
        // Lines appear 0.3 s apart, and the last one is followed by this wait too. With four lines
        // that makes 1.2 s, plus 0.15 s below, so the count-up begins about 1.35 s after the
        // start.
        co_await engine::WaitSeconds(0.3f);
    }
    co_await engine::WaitSeconds(0.15f);

    PlaySound(&AudioManager::PlayUIEffect1Sound);
    Pulse(coinAmountText);
    if (IsBaseSystemActive()) Pulse(lootAmountText);

    // Asked again here because the boxes were hidden by ClearMissionInfo. A kind with 0 cards
    // keeps its box hidden, and the row is laid out anew for the boxes that remain.
    if (const std::optional<SpeedupCounts> speedups = Tally().CollectedSpeedups()) {
        SetActive(earnedSpeedups1Container, speedups->speedup_1_amount > 0);
        SetActive(earnedSpeedups2Container, speedups->speedup_2_amount > 0);
        SetActive(earnedSpeedups3Container, speedups->speedup_3_amount > 0);
        if (engine::RectTransform* row = earnedSpeedupsContainer.Get())
            engine::LayoutRebuilder::ForceRebuild(*row);
        SetText(earnedSpeedups1AmountText, engine::Str('x', speedups->speedup_1_amount));
        SetText(earnedSpeedups2AmountText, engine::Str('x', speedups->speedup_2_amount));
        SetText(earnedSpeedups3AmountText, engine::Str('x', speedups->speedup_3_amount));
    }

    const IBattleTally& tally = Tally();
    const BattleGameData& record = ShownBattleGameData();
    // Start and end pairs in the order coins, loot, diamonds, gold, stars. The diamond end of 0
    // makes the loop leave that text alone, as DoDiamondsCollectedAnimation counts it separately.
    co_await CoinAnimationLoop(0.0f, static_cast<float>(tally.TotalCoinsForDestroyedUnits()), 0.0f,
                               static_cast<float>(tally.TotalLootForDestroyedUnits()), 0.0f, 0.0f, 0.0f,
                               static_cast<float>(record.collectedGoldsAmount), 0.0f, 0.0f);

    // A later multiply count-up starts from the number these show.
    for (const auto* text : {&lootAmountText, &goldAmountText})
        if (engine::Text* t = text->Get(); t != nullptr && !t->Owner().ActiveInHierarchy()) t->SetText("0");
    co_await engine::WaitSeconds(0.2f);
    // Emptied before the buttons appear, so IsMissionInfoRunning is already false then and a later
    // fill does not try to stop a finished routine.
    _missionInfoRoutineC = {};
    ShowContinueButtons();
}

// Counts all amounts together over half a second of frame-loop time, however many frames that
// takes. Hidden texts are passed over by WriteCount and keep what they had.
engine::Routine OldBattleEndView::CoinAnimationLoop(float coinStart, float coinEnd, float lootStart,
                                                    float lootEnd, float diamondStart, float diamondEnd,
                                                    float goldStart, float goldEnd, float starsStart,
                                                    float starsEnd) {
    // The battle just played (its record's type once its scene is gone).
    const GameplayType running = BattleManager::CurrentGameplayType();
    float t = 0.0f;
    const float start = Now();
    while (t < 1.0f) {
        // Twice the elapsed seconds: 0.25 s gives 0.5, and 0.5 s gives 1 and ends the loop. The
        // last pass can overshoot, for example 1.04 after 0.52 s; the writes after the loop then
        // set the exact end values of the shared texts.
        t = (Now() - start) * 2.0f;
        PlaySound(&AudioManager::PlayUIEffect1Sound);
        WriteCount(coinAmountText, WidgetSteps::CountValue(coinStart, coinEnd, t));
        WriteCount(goldAmountText, WidgetSteps::CountValue(goldStart, goldEnd, t));
        WriteCount(lootAmountText, WidgetSteps::CountValue(lootStart, lootEnd, t));
        if (diamondEnd != 0.0f)
            WriteCount(diamondAmountText, WidgetSteps::CountValue(diamondStart, diamondEnd, t));
        // The mode's own coin and star texts are counted as a pair, only while the owners of both
        // are shown.
        if (running == GameplayType::Duel && WidgetSteps::IsOwnerShown(playerCoinAmountTextForDuel) &&
            WidgetSteps::IsOwnerShown(playerStarAmountTextForDuel)) {
            WriteCount(playerCoinAmountTextForDuel, WidgetSteps::CountValue(coinStart, coinEnd, t));
            WriteCount(playerStarAmountTextForDuel, WidgetSteps::CountValue(starsStart, starsEnd, t));
        } else if (running == GameplayType::Attack &&
                   WidgetSteps::IsOwnerShown(playerCoinAmountTextForAttack) &&
                   WidgetSteps::IsOwnerShown(playerStarAmountTextForAttack)) {
            WriteCount(playerCoinAmountTextForAttack, WidgetSteps::CountValue(coinStart, coinEnd, t));
            WriteCount(playerStarAmountTextForAttack, WidgetSteps::CountValue(starsStart, starsEnd, t));
        }
        // Two waits per pass, so the numbers and the tick sound do not step on every frame.
        co_await engine::EndOfFrame();
        co_await engine::EndOfFrame();
    }
    PlaySound(&AudioManager::PlayButtonSound);
    WriteCount(coinAmountText, static_cast<int>(coinEnd));
    WriteCount(goldAmountText, static_cast<int>(goldEnd));
    WriteCount(lootAmountText, static_cast<int>(lootEnd));
    if (diamondEnd != 0.0f) WriteCount(diamondAmountText, static_cast<int>(diamondEnd));
}

// Buttons

void OldBattleEndView::ShowContinueButtons() {
    PlaySound(&AudioManager::PlayButtonSound);
    engine::Quenkit& sdk = GameServices::Sdk();
    // Reported before availability is checked, so it is sent even when no video is ready and the
    // offer stays hidden.
    sdk.OnRewardedVideoButtonShown(MultiplyX2RvPlacementName);
    // Without a video the plain group replaces the offer, so the player still has a way on.
    if (!sdk.IsRewardedVideoAvailable(engine::ShowLogs::Yes)) {
        SetActive(multiplyContainer, false);
        SetActive(noRvContainer, true);
        return;
    }
    SetActive(multiplyContainer, true);
    SetActive(noRvContainer, false);
    MultiplierUI* multiplier = multiplierUI.Get();
    if (multiplier == nullptr) return;
    const engine::Handle<OldBattleEndView> self(this);
    // Both forms of the offer get this same callback. It holds a handle, so a click that arrives
    // after the view is destroyed does nothing.
    auto onMultiply = [self](float factor) {
        if (OldBattleEndView* view = self.Get()) view->OnMultiplyBtnClick(factor);
    };
    multiplier->ShowMultiplyX2Button(onMultiply);
    // The arrow form is set up on top of the x2 button, not instead of it. Loot rows are set
    // before the arrow starts.
    if (Brevanta::BattleGameplay::LevelRemoteSettings::config.levelEndMultiplyerSliderAvailable) {
        multiplier->ToggleLootAvailabilitState(IsBaseSystemActive());
        const IBattleTally& tally = Tally();
        // These are the same unmultiplied amounts the count-up ended on, so the offer's texts
        // agree with the rows above.
        multiplier->StartArrow(tally.TotalCoinsForDestroyedUnits(), tally.TotalLootForDestroyedUnits(),
                               ShownBattleGameData().collectedGoldsAmount, onMultiply);
    }
}

void OldBattleEndView::ShowRetryButton() {
    SetActive(loseButtons, true);
}

void OldBattleEndView::OnNextBtnClick() {
    using Brevanta::Monetization::AdRemoteSettings;
    using Brevanta::Monetization::FSOrder;
    const AdRemoteSettings& ads = AdRemoteSettings::config;
    DataManager* data = DataManager::Instance();
    // Read now: a won defence battle has already raised it.
    const int totalLevel = data != nullptr ? data->GetTotalLevelNumber() : 0;
    // All four conditions must hold. With firstFSLevel at 5, level 4 goes straight home and level
    // 5 can get the interstitial, unless a booster video or the multiply video was already
    // watched. Without a data manager the level counts as 0.
    const bool interstitialFirst = ads.fSOrder == FSOrder::WinscreenContinuegameFS &&
                                   !DidPlayerWatchedBoosterRV() && !_wasRvShown &&
                                   totalLevel >= ads.firstFSLevel;
    if (!interstitialFirst) {
        OpenHome();
        return;
    }
    // Home opens from the callback whether or not an interstitial was shown, so a failed one does
    // not strand the player. OpenHome is static, so the callback needs nothing from the view.
    GameServices::Sdk().ShowInterstitial([](bool /*shown*/) { OpenHome(); }, engine::IgnoreConditions::No,
                                         "");
}

void OldBattleEndView::OpenHome() {
    GameServices::Get<IHomeScreen>().OpenHomeAfterBattle();
}
