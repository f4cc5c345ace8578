/*
 * Offers a reward multiplier in two ways that share one stored callback, so the later setup
 * replaces the earlier one's. StartArrow stores the base amounts and starts a routine that swings
 * an arrow to and fro; the arrow's position picks a factor of 1.5, 2 or 3, and a click stops it
 * and passes that factor on. ShowMultiplyX2Button pulses a plain button whose click passes a fixed
 * 2. Awake shows the wrapper of one way and hides the other's, by remote setting.
 */
#include "game/progression/endscreen/MultiplierUI.h"

#include <cmath>
#include <string>

#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/FrameLoop.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleGameData.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleRecord.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/endscreen/FactorText.h"

namespace {

void SetOwnerActive(const engine::Handle<engine::Transform>& transform, bool active) {
    if (engine::Transform* t = transform.Get()) t->Owner().SetActive(active);
}

void SetHeight(const engine::Handle<engine::RectTransform>& rect, float height) {
    if (engine::RectTransform* r = rect.Get()) r->SetSizeDelta({r->SizeDelta().x, height});
}

// "+" and the whole number of factor × amount, rounded down.
std::string Extra(float factor, int amount) {
    // Factor 1.5 on 5 gives 7.5 and shows "+7".
    return engine::Str('+', static_cast<long long>(std::floor(factor * static_cast<float>(amount))));
}

} // namespace

void MultiplierUI::Awake() {
    const bool slider =
        Brevanta::BattleGameplay::LevelRemoteSettings::config.levelEndMultiplyerSliderAvailable;
    WidgetSteps::SetOwnerActive(sliderMultiplierWrapperRect, slider);
    WidgetSteps::SetOwnerActive(ordinaryMultiplierWrapperRect, !slider);
}

void MultiplierUI::OnDisable() {
    // The pulse loops without end, so it has to be killed here when the object is disabled.
    if (engine::Transform* button = multiplyX2ButtonTransform.Get()) engine::Tweens::KillTweensOf(button);
}

void MultiplierUI::Show() {
    Owner().SetActive(true);
}

void MultiplierUI::Hide() {
    Owner().SetActive(false);
}

void MultiplierUI::ShowMultiplyX2Button(std::function<void(float)> onMultiplyClickCallback) {
    // Stored before the transform is checked, so a click still reports when there is no button to
    // pulse.
    _onMultiplyClickedCallback = std::move(onMultiplyClickCallback);
    engine::Transform* button = multiplyX2ButtonTransform.Get();
    if (button == nullptr) return;
    engine::Tweens::KillTweensOf(button);
    // A killed pulse leaves the scale wherever it was; starting from 1 keeps the swing between 1
    // and 1.15.
    button->SetLocalScale(engine::Vector3::One());
    engine::Tweens::Scale(*button, engine::Vector3::One() * 1.15f, 0.6f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void MultiplierUI::ToggleLootAvailabilitState(bool activate) {
    WidgetSteps::SetActive(noMultiplyLootAmountContainer, activate);
    WidgetSteps::SetActive(multiplyLootAmountContainer, activate);
    // In both height pairs x is the height without the loot row and y the height with it.
    SetHeight(multiplyButtonRect, activate ? multiplyButtonHeights.y : multiplyButtonHeights.x);
    SetHeight(sliderMultiplierWrapperRect, activate ? multiplyWrapperHeights.y : multiplyWrapperHeights.x);
}

void MultiplierUI::StartArrow(int initialRewardAmount, int initialLootRewardAmount,
                              int initialGoldRewardAmount,
                              std::function<void(float)> onMultiplyClickCallback) {
    const BattleGameData* record = GameServices::Get<IBattleRecord>().EditableCurrentBattleGameData();
    const int gold = record != nullptr ? record->collectedGoldsAmount : 0;
    // The rows depend on the gold in the battle record, not on the amount passed in; a missing
    // record counts as 0 and hides them.
    const bool goldRows =
        Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable && gold != 0;
    SetOwnerActive(multiplyGoldContainer, goldRows);
    SetOwnerActive(noMultiplyGoldContainer, goldRows);

    // The amounts must be in place before the routine starts, because ShowAmountsFor multiplies
    // them.
    _initialRewardAmount = initialRewardAmount;
    _initialLootRewardAmount = initialLootRewardAmount;
    _initialGoldRewardAmount = initialGoldRewardAmount;
    _onMultiplyClickedCallback = std::move(onMultiplyClickCallback);
    WidgetSteps::SetText(noMultiplyAmountText, std::to_string(initialRewardAmount));
    WidgetSteps::SetText(NoMultiplyLootAmountText, std::to_string(initialLootRewardAmount));
    WidgetSteps::SetText(noMultiplyGoldAmountText, std::to_string(initialGoldRewardAmount));

    // A routine left from an earlier call would move the same arrow alongside the new one.
    StopArrowMovement();
    _currentArrowPercent = 0.0f;
    // FactorAt never returns 0, so the first frame always writes the texts, even if the factor
    // equals the last one shown before the restart.
    _shownFactor = 0.0f;
    _arrowMovementRoutineC = StartRoutine(ArrowMovementRoutine());
}

void MultiplierUI::OnMultiplyBtnClick() {
    // Stopped before the callback, so the arrow rests at the factor that is handed over.
    StopArrowMovement();
    if (_onMultiplyClickedCallback) _onMultiplyClickedCallback(_multiplyAmount);
}

void MultiplierUI::OnMultiply2BtnClicked() {
    if (_onMultiplyClickedCallback) _onMultiplyClickedCallback(2.0f);
}

void MultiplierUI::StopArrowMovement() {
    if (!_arrowMovementRoutineC.IsEmpty()) StopRoutine(_arrowMovementRoutineC);
}

// The zones mirror around the middle: 1.5 up to 0.2, 2 up to 0.4, 3 strictly between 0.4 and 0.6,
// then 2 and 1.5 again. A position exactly on a border gets the lower factor.
float MultiplierUI::FactorAt(float percent) {
    if (percent <= 0.2f || percent >= 0.8f) return 1.5f;
    if (percent <= 0.4f || percent >= 0.6f) return 2.0f;
    return 3.0f;
}

// Interpolates linearly between keys of position (x) and speed (y), which are expected in rising
// x, and holds the end speeds outside them. With keys (0, 1) and (0.5, 3), position 0.25 gives 1 +
// 2 × 0.25 / 0.5 = 2. Without keys the speed is 0, so the arrow stays at its start and the factor
// at 1.5.
float MultiplierUI::SpeedAt(float percent) const {
    const std::vector<engine::Vector2>& keys = arrowSpeedCurve;
    if (keys.empty()) return 0.0f;
    if (percent <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (percent > keys[i].x) continue;
        const engine::Vector2 a = keys[i - 1];
        const engine::Vector2 b = keys[i];
        const float span = b.x - a.x;
        return span > 0.0f ? a.y + (b.y - a.y) * (percent - a.x) / span : b.y;
    }
    return keys.back().y;
}

engine::Routine MultiplierUI::ArrowMovementRoutine() {
    bool toRight = false; // the first frame clamps at 0 and turns right
    for (;;) {
        const float speed = SpeedAt(_currentArrowPercent);
        const float delta = speed * engine::FrameLoop::Current().DeltaTime();
        float p = _currentArrowPercent + (toRight ? delta : -delta);
        // An overshoot is cut off at the end, not reflected: 0.95 plus a step of 0.1 stops at 1,
        // and the next frame moves back.
        if (p > 1.0f) {
            p = 1.0f;
            toRight = !toRight;
        } else if (p < 0.0f) {
            p = 0.0f;
            toRight = !toRight;
        }
        _currentArrowPercent = p;
        if (engine::Transform* pivot = arrowPivot.Get()) {
            engine::Vector3 euler = pivot->LocalEulerAngles();
            // Maps 0..1 onto the two limits: with limits -60 and 60, p = 0.25 gives -30. The other
            // two angles stay as they were.
            euler.z = arrowMinMaxRot.x + p * (arrowMinMaxRot.y - arrowMinMaxRot.x);
            pivot->SetLocalEulerAngles(euler);
        }
        _multiplyAmount = FactorAt(p);
        // The texts change with the zone only.
        if (_multiplyAmount != _shownFactor) ShowAmountsFor(_multiplyAmount);
        // Hands control back once per frame; without it the endless loop would never return.
        co_await engine::EndOfFrame();
    }
}

void MultiplierUI::ShowAmountsFor(float factor) {
    // Remembered so that the routine skips these texts until the arrow enters a zone with another
    // factor.
    _shownFactor = factor;
    WidgetSteps::SetText(multiplyFactorText, FactorText::Invariant(factor) + "x");
    WidgetSteps::SetText(multiplyAmountText, Extra(factor, _initialRewardAmount));
    WidgetSteps::SetText(multiplyLootAmountText, Extra(factor, _initialLootRewardAmount));
    WidgetSteps::SetText(multiplyGoldAmountText, Extra(factor, _initialGoldRewardAmount));
}
