/*
 * Drives the HUD widgets through handles that are resolved at each use, so an empty handle skips
 * its widget. Show resets the widgets, the mode methods pick the containers, and the remaining
 * calls write values or start tweens. Starting a banner, a pop-in or a crosshair flash first kills
 * the widget's running tweens and sets a known start state, so repeated calls restart the
 * animation. Completion callbacks hold a handle or copied values, not the view, because the widget
 * may be gone by the time they run.
 */
#include "game/battle/hud/BattleGameView.h"

#include <stdexcept>

#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/boosters/BoosterButtonsPanel.h"
#include "game/battle/boosters/LevelBoosterManager.h"
#include "game/battle/hud/BattleChestCollectPanel.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/ui/layout/SliderOfSubSliders.h"
#include "game/core/ui/layout/SubSlider.h"

namespace {

// For handles to a scene object itself; overload resolution prefers this one over the template
// below.
void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// For handles to a component: switches the whole object that owns it, not just the component.
template <class T> void SetActive(const engine::Handle<T>& component, bool active) {
    if (T* c = component.Get()) c->Owner().SetActive(active);
}

} // namespace

// Walks the keys to the first one at or after time and blends from the key before it. With keys at
// 0.2 and 0.6, time 0.3 gives (0.3 - 0.2) / 0.4 = 0.25, a quarter of the way to the second colour.
// Keys out of ascending order would make the walk stop at the wrong segment.
engine::Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) return engine::Color::White();
    if (time <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& next = keys[i];
        // Getting past this line means time is above the previous key and not above this one. Two
        // keys sharing a time therefore make a hard step: the earlier colour holds at that time,
        // the later one starts the next blend.
        if (time > next.time) continue;
        const Key& previous = keys[i - 1];
        const float span = next.time - previous.time;
        return span > 0.0f ? engine::Color::Lerp(previous.color, next.color, (time - previous.time) / span)
                           : next.color;
    }
    return keys.back().color;
}

// Showing

void BattleGameView::Show(float time, std::function<void()> onComplete) {
    GameUIView<BattleGameView>::Show(time, std::move(onComplete));
    if (engine::Image* cross = crossHair.Get()) cross->SetColor(defaultCrosshairColor);
    SetActive(customFinishMessageContainer, false);
    // Banners wait one canvas height up; with no canvas the height is 0 and they wait at y 0.
    // PlayWaveBanner sets its own start position, so this value matters only until a banner first
    // plays.
    const float aboveCanvas = CanvasHeight();
    for (const engine::Handle<engine::RectTransform>& banner :
         {newWaveMessage, bossWaveMessage, unlockSkinMessage})
        if (engine::RectTransform* rect = banner.Get()) {
            // A banner still moving from an earlier showing would otherwise overwrite the position
            // set next.
            engine::Tweens::KillTweensOf(rect);
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, aboveCanvas});
        }
    SetActive(finishSuccessTextContainer, false);
    if (engine::CanvasGroup* boss = killMainBossMessage.Get()) {
        engine::Tweens::KillTweensOf(boss);
        boss->Owner().SetActive(false);
    }
    // Forced, so the warning disappears at once instead of shrinking as the view opens.
    HideRockedApproachingMessage(true);
    // The onboarding battle has no way home.
    SetActive(backButton, !GameServices::Get<IGameFlow>().IsOnboardingLevel());
}

float BattleGameView::CanvasHeight() const {
    const engine::Canvas* canvas = parentCanvas.Get();
    return canvas != nullptr ? canvas->GetRectTransform().GetRect().height : 0.0f;
}

// Modes

void BattleGameView::ShowDefenceView() {
    SetActive(defenceContainer, true);
    SetActive(attackContainer, false);
    SetActive(duelContainer, false);
    InitBoosters();
}

// Unlike ShowDefenceView, this leaves the booster slots untouched.
void BattleGameView::ShowAttackView() {
    SetActive(defenceContainer, false);
    SetActive(attackContainer, true);
    SetActive(duelContainer, false);
    SetActive(attackModePlayerProfileDataUIVisualiser, true);
}

// A duel keeps the defence container on and adds its own, in line with UpdateHealthSlider, which
// drives the same turret bar for both modes.
void BattleGameView::ShowDuelView() {
    SetActive(defenceContainer, true);
    SetActive(attackContainer, false);
    SetActive(duelContainer, true);
}

// Closes the slots and buttons first and calls ShowBoosters last, so that whatever it reveals
// isn't hidden again. Either manager may be absent; its step is then skipped.
void BattleGameView::InitBoosters() {
    SetActive(shockwaveBoosterContainer, false);
    SetActive(bombRainBoosterContainer, false);
    SetActive(lightningBoosterContainer, false);
    if (BoosterButtonsPanel* slots = BoosterButtonsPanel::Instance()) slots->HideAll();
    if (LevelBoosterManager* boosters = LevelBoosterManager::Instance()) boosters->ShowBoosters();
}

// Health

void BattleGameView::UpdateHealthSlider(float value) {
    switch (BattleManager::CurrentGameplayType()) {
    case GameplayType::Defence:
    case GameplayType::Duel:
        if (engine::Slider* slider = healthSlider.Get()) slider->SetValue(value);
        // The fill colour comes from the same 0..1 value as the slider, so the two stay in step.
        if (engine::Image* fill = healthSliderFill.Get()) fill->SetColor(healthColors.Evaluate(value));
        return;
    case GameplayType::Attack:
        if (engine::Slider* slider = aircraftHealthBar.Get()) slider->SetValue(value);
        if (engine::Image* fill = aircraftHealthBarFill.Get()) fill->SetColor(healthColors.Evaluate(value));
        return;
    }
    // Reached only by a gameplay type outside the three handled above, since each case returns.
    throw std::out_of_range("gameplayType");
}

// Reads back the bar that UpdateHealthSlider writes for the current mode; a missing bar reads as
// 0, the same as no health.
float BattleGameView::HealthValue() const {
    const engine::Slider* slider = BattleManager::CurrentGameplayType() == GameplayType::Attack
                                       ? aircraftHealthBar.Get()
                                       : healthSlider.Get();
    return slider != nullptr ? slider->Value() : 0.0f;
}

// Banners

void BattleGameView::PlayWaveBanner(engine::RectTransform* banner, float shownY) {
    // Plays 1 s of sliding to shownY, 2 s of waiting and 1 s back to y 0, 4 s in total. The
    // banner's object stays active throughout; only its position takes it in and out of view, and
    // x is kept as laid out.
    if (banner == nullptr) return;
    // SetTarget below ties the sequence to the banner, which is how this call finds one that is
    // still playing.
    engine::Tweens::KillTweensOf(banner);
    banner->SetAnchoredPosition({banner->AnchoredPosition().x, 0.0f});
    engine::Tweens::CreateSequence()
        .SetTarget(banner)
        .Append(engine::Tweens::AnchorPosY(*banner, shownY, BannerSlideSeconds))
        .AppendInterval(BannerStaySeconds)
        .Append(engine::Tweens::AnchorPosY(*banner, 0.0f, BannerSlideSeconds));
}

// Wave 3 of 10 becomes the localized heading, a line break, then "3", the localized "of" and "10".
void BattleGameView::ShowNewWaveMessage(int currentWave, int maxWave) {
    ShowCustomWaveMessage(engine::Str(ScriptLocalization::NEW_WAVE(), "\n", currentWave, " ",
                                      ScriptLocalization::of(), " ", maxWave));
}

// Takes finished text, unlike ShowCustomFinishText, which looks its message up as a term.
void BattleGameView::ShowCustomWaveMessage(const std::string& message) {
    if (engine::Text* text = newWaveMessageText.Get())
        ScriptLocalization::SetLocalizedText(*text, message, ScriptLocalization::fonts());
    PlayWaveBanner(newWaveMessage.Get(), WaveBannerShownY);
}

void BattleGameView::ShowBossWaveMessage() {
    PlayWaveBanner(bossWaveMessage.Get(), WaveBannerShownY);
}

// The icon is set before the banner starts, so it never slides in with the previous skin's sprite.
void BattleGameView::ShowUnlockSkinMessage(const std::string& sprite) {
    if (engine::Image* icon = unlockSkinIcon.Get()) icon->SetSprite(sprite);
    PlayWaveBanner(unlockSkinMessage.Get(), SkinBannerShownY);
}

void BattleGameView::ShowKillMainBossMessage() {
    engine::CanvasGroup* group = killMainBossMessage.Get();
    if (group == nullptr) return;
    engine::Tweens::KillTweensOf(group);
    group->Owner().SetActive(true);
    // The object is active from the start but invisible: alpha 0 covers the first second, then
    // come a 0.5 s fade in, 4 s of display and a 0.5 s fade out. It is switched off after 6 s.
    group->SetAlpha(0.0f);
    const engine::Handle<engine::CanvasGroup> handle(group);
    engine::Tweens::CreateSequence()
        .SetTarget(group)
        .AppendInterval(1.0f)
        .Append(engine::Tweens::Fade(*group, 1.0f, 0.5f))
        .AppendInterval(4.0f)
        .Append(engine::Tweens::Fade(*group, 0.0f, 0.5f))
        .OnComplete([handle] {
            if (engine::CanvasGroup* g = handle.Get()) g->Owner().SetActive(false);
        });
}

void BattleGameView::PopIn(engine::RectTransform* block) {
    if (block == nullptr) return;
    // Also cancels a PopOut in progress, whose completion would switch the block off again after
    // this call.
    engine::Tweens::KillTweensOf(block);
    block->Owner().SetActive(true);
    // Growth starts from zero even when the block is already visible, so a repeated call replays
    // the pop.
    block->SetLocalScale(engine::Vector3::Zero());
    engine::Tweens::Scale(*block, engine::Vector3::One(), PopSeconds);
}

void BattleGameView::PopOut(engine::RectTransform* block, bool force) {
    if (block == nullptr) return;
    engine::Tweens::KillTweensOf(block);
    // The forced path leaves the scale as it was; PopIn resets it before the next showing.
    if (force) {
        block->Owner().SetActive(false);
        return;
    }
    const engine::Handle<engine::RectTransform> handle(block);
    // Shrinks from the current scale, so interrupting a PopIn doesn't make the block jump. The
    // object must stay active until the tween ends, or the shrinking wouldn't be seen.
    engine::Tweens::Scale(*block, engine::Vector3::Zero(), PopSeconds).OnComplete([handle] {
        if (engine::RectTransform* rect = handle.Get()) rect->Owner().SetActive(false);
    });
}

void BattleGameView::ShowRockedApproachingMessage() {
    PopIn(rocketApproachingWarning.Get());
}

void BattleGameView::HideRockedApproachingMessage(bool force) {
    PopOut(rocketApproachingWarning.Get(), force);
}

// Still true while an unforced hide is shrinking the warning, as the object is switched off only
// at the end.
bool BattleGameView::IsRocketWarningShown() const {
    const engine::RectTransform* warning = rocketApproachingWarning.Get();
    return warning != nullptr && warning->Owner().ActiveSelf();
}

void BattleGameView::ShowFinishText(bool success) {
    SetActive(success ? finishSuccessTextContainer : finishFailureTextContainer, true);
}

void BattleGameView::ShowCustomFinishText(const std::string& message, engine::Color color) {
    SetActive(customFinishMessageContainer, true);
    if (engine::Text* text = customFinishMessage.Get()) {
        // The term is translated here, and the font set goes along with it so the label can
        // display the current language.
        ScriptLocalization::SetLocalizedText(*text, ScriptLocalization::Localize(message),
                                             ScriptLocalization::fonts());
        text->SetColor(color);
    }
}

// Blocks

void BattleGameView::ToggleTimer(bool show) {
    if (show)
        PopIn(timerContainer.Get());
    else
        PopOut(timerContainer.Get(), false);
}

bool BattleGameView::IsTimerShown() const {
    const engine::RectTransform* timer = timerContainer.Get();
    return timer != nullptr && timer->Owner().ActiveSelf();
}

void BattleGameView::SetTimerText(const std::string& message) {
    engine::Text* text = timerText.Get();
    if (text != nullptr && text->GetText() != message) text->SetText(message);
}

void BattleGameView::SetTimerColor(engine::Color color) {
    if (engine::Text* text = timerText.Get()) text->SetColor(color);
}

void BattleGameView::ToggleCoinsBlock(bool activate) {
    SetActive(coinsContainer, activate);
}

void BattleGameView::ToggleZoomButton(bool activate) {
    SetActive(zoomButtonContainer, activate);
}

// Boosters and crosshair

void BattleGameView::ApplyBooster(int boosterType) {
    switch (boosterType) {
    case LightningBooster:
        SetActive(lightningBoosterContainer, true);
        break;
    case BombRainBooster:
        SetActive(bombRainBoosterContainer, true);
        break;
    case ShockWaveBooster:
        SetActive(shockwaveBoosterContainer, true);
        break;
    default: // the bullet boosters have no slot
        break;
    }
}

void BattleGameView::HitCrosshairAnimation() {
    engine::Image* cross = crossHair.Get();
    if (cross == nullptr) return;
    engine::Transform& transform = cross->GetTransform();
    // A hit during an earlier flash may find the crosshair half grown. Without the reset, the new
    // tween would start from that size and return to it, leaving the crosshair enlarged.
    transform.SetLocalScale(engine::Vector3::One());
    engine::Tweens::KillTweensOf(&transform);
    cross->SetColor(hitCrosshairColor);
    const engine::Handle<engine::Image> handle(cross);
    // Copied now so that the callback needs no access to the view.
    const engine::Color back = defaultCrosshairColor;
    // Two yoyo loops go from 1 to 1.3 and back to 1, 0.1 s each way; the colour returns after
    // both, at 0.2 s.
    engine::Tweens::Scale(transform, engine::Vector3::One() * CrosshairHitScale, CrosshairHitSeconds)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([handle, back] {
            if (engine::Image* image = handle.Get()) image->SetColor(back);
        });
}

// Destroyed bases

void BattleGameView::InitializeDestroyedFrontiersProgressSlider(int totalAmountOfBases) {
    auto* bar = destroyedFrontiersProgressSlider.Get();
    if (bar == nullptr) return;
    // The segments have to exist before a value is set, one for each base; the bar then starts
    // empty.
    bar->GenerateSubSliders(totalAmountOfBases);
    bar->SetValue(0.0f);
}

void BattleGameView::ToggleDestroyedFrontiersStatusContainer(bool show) {
    SetActive(destroyedFortificationsContainer, show);
}

void BattleGameView::UpdateDestroyedBasesProgressSlider(float value) {
    const engine::SceneObject* container = destroyedFortificationsContainer.Get();
    // While the container or a parent is hidden the value is dropped, not stored, so the container
    // must be shown before progress is reported.
    if (container == nullptr || !container->ActiveInHierarchy()) return;
    auto* bar = destroyedFrontiersProgressSlider.Get();
    if (bar == nullptr) return;
    // Both callbacks are attached before SetValue starts the fill. A segment swells to 1.1 when
    // its fill starts and settles back to 1 once full.
    bar->OnSubSliderStartedFill([](SubSlider& segment) {
           engine::Tweens::Scale(segment.GetTransform(), engine::Vector3::One() * 1.1f, 0.3f);
       })
        .OnSubSliderFilled([](SubSlider& segment) {
            engine::Tweens::Scale(segment.GetTransform(), engine::Vector3::One(), 0.2f);
        })
        .SetValue(value, BasesBarFillSeconds);
}

// Chest panel

void BattleGameView::InitializeChestPanel() {
    // The panel is looked up at each call, so a battle without one simply shows no chest message.
    if (BattleChestCollectPanel* panel = BattleChestCollectPanel::Instance()) panel->Initialize();
}

void BattleGameView::ShowChestMessage() {
    if (BattleChestCollectPanel* panel = BattleChestCollectPanel::Instance()) panel->ShowMessage();
}
