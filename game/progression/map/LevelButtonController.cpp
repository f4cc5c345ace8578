/*
 * Draws one mission map button from its level, its opponent type and the map's current level.
 * Initialize stores the first two, writes the label and the reward badge and then calls
 * UpdateState, which can also be called alone when the current level has moved. UpdateState
 * switches the backgrounds, icons, triangles and pressable part off, then turns on what one look
 * needs. The locked and completed looks return early, so only the current level gets the swinging
 * triangles and the part that can be pressed.
 */
#include "game/progression/map/LevelButtonController.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/services/GameServices.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/progression/WidgetSteps.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/services/IProgressionFlow.h"

using WidgetSteps::SetActive;

namespace {

// Read afresh on each call, so Initialize and UpdateState go by the setting as it stands at that
// moment.
bool GoldBarsInUse() {
    return Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable;
}

void Tint(const engine::Handle<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.Get()) i->SetColor(color);
}

void ShowTinted(const engine::Handle<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.Get()) {
        i->Owner().SetActive(true);
        i->SetColor(color);
    }
}

// Leaves the colour alone. The boss and bonus icons of the current level rely on the normal
// colours that UpdateState puts back at its start.
void ShowImage(const engine::Handle<engine::Image>& image) {
    WidgetSteps::SetOwnerActive(image, true);
}

// From (-19, 0) and (19, 0) out to (-30, 0) and (30, 0), back and forth for ever.
void Swing(const engine::Handle<engine::Image>& triangle, float from, float to) {
    engine::Image* image = triangle.Get();
    if (image == nullptr) return;
    auto& rect = image->Owner().GetTransformAs<engine::RectTransform>();
    // The swing never ends by itself, so a second UpdateState would otherwise put another tween on
    // the same triangle. The position is then reset, because a stopped swing can leave the
    // triangle anywhere along its way.
    engine::Tweens::KillTweensOf(&rect);
    rect.SetAnchoredPosition({from, 0.0f});
    // One way takes 0.4 seconds, so a full swing out and back takes 0.8.
    engine::Tweens::AnchorPos(rect, {to, 0.0f}, 0.4f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

} // namespace

void LevelButtonController::Initialize(int level, BattleOpponentType opponentType, int bossGoldAmount) {
    _level = level;
    _opponentType = opponentType;
    // Levels count from 0 but are shown from 1: a bonus button with level 4 reads "Bonus 5".
    const std::string number = std::to_string(level + 1);
    engine::Text* label = _levelText.Get();
    switch (opponentType) {
    case BattleOpponentType::Boss:
        if (label != nullptr)
            ScriptLocalization::SetLocalizedText(*label, ScriptLocalization::Boss() + " " + number,
                                                 ScriptLocalization::fonts());
        break;
    case BattleOpponentType::Bonus:
        if (label != nullptr) label->SetText("Bonus " + number);
        break;
    case BattleOpponentType::Bot:
        if (label != nullptr)
            ScriptLocalization::SetLocalizedText(*label, ScriptLocalization::Mission() + " " + number,
                                                 ScriptLocalization::fonts());
        break;
    }
    // The badge is shown or hidden only here; UpdateState merely tints its background. A changed
    // gold bar setting therefore needs another Initialize to show.
    if (opponentType == BattleOpponentType::Boss && GoldBarsInUse()) {
        SetActive(goldRewardContainer, true);
        WidgetSteps::SetText(goldRewardText, "x " + std::to_string(bossGoldAmount));
    } else {
        SetActive(goldRewardContainer, false);
    }
    // Comes last because the look depends on the level and opponent type stored above.
    UpdateState();
}

void LevelButtonController::UpdateState() {
    // The looks below only switch things on, so whatever an earlier look left visible has to be
    // hidden first.
    for (const auto* background :
         {&bossBackgroundContainer, &bonusBackgroundContainer, &missionActiveBackgroundContainer,
          &missionDisabledBackgroundContainer, &completedBackgroundContainer})
        SetActive(*background, false);
    for (const auto* icon : {&missionIcon, &missionCompletedIcon, &bossIcon, &bonusIcon})
        WidgetSteps::SetOwnerActive(*icon, false);
    SetActive(triangleContainer, false);
    // The hidden triangles need not swing.
    for (const auto* triangle : {&leftTriangle, &rightTriangle})
        if (engine::Image* image = triangle->Get())
            engine::Tweens::KillTweensOf(&image->Owner().GetTransform());
    // Undoes the tint of an earlier locked or completed look. The mission icon needs no such
    // reset, since both looks that show it also set its colour.
    Tint(bossIcon, bossIconNormalColor);
    Tint(bonusIcon, bonusIconNormalColor);
    WidgetSteps::SetOwnerActive(_button, false);

    const MapManager* map = MapManager::Instance();
    // Without a map manager the current level is 0: the first button looks current and the later
    // ones locked.
    const int current = map != nullptr ? map->currentLevelIndex : 0;
    engine::Text* label = _levelText.Get();
    const bool boss = _opponentType == BattleOpponentType::Boss;
    const bool bonus = _opponentType == BattleOpponentType::Bonus;
    const bool bossBadge = boss && GoldBarsInUse();

    // With a current level of 4, levels 0 to 3 are completed, 4 is current and 5 onwards are
    // locked.
    if (_level > current) {
        SetActive(missionDisabledBackgroundContainer, true);
        if (label != nullptr) label->SetColor(missionDisabledColor);
        ShowTinted(boss ? bossIcon : (bonus ? bonusIcon : missionIcon), missionDisabledColor);
        if (bossBadge) Tint(goldRewardContainerBackground, goldRewardContainerNormalColor);
        for (const auto& dot : _dots)
            Tint(dot, engine::Color::White());
        return;
    }
    // Reached for completed and current levels alike: the path up to this button has been passed
    // in both cases.
    for (const auto& dot : _dots)
        Tint(dot, dotsPassedColor);
    if (_level < current) {
        SetActive(completedBackgroundContainer, true);
        if (label != nullptr) label->SetColor(completedTextColor);
        if (boss)
            ShowTinted(bossIcon, bossIconCompletedColor);
        else if (bonus)
            ShowTinted(bonusIcon, bonusIconCompletedColor);
        else
            ShowImage(missionCompletedIcon);
        return;
    }

    // The current level.
    SetActive(boss ? bossBackgroundContainer
                   : (bonus ? bonusBackgroundContainer : missionActiveBackgroundContainer),
              true);
    if (label != nullptr)
        label->SetColor(boss ? bossTextColor : (bonus ? bonusTextColor : missionActiveColor));
    if (boss)
        ShowImage(bossIcon);
    else if (bonus)
        ShowImage(bonusIcon);
    else
        ShowTinted(missionIcon, missionActiveColor);
    if (bossBadge) Tint(goldRewardContainerBackground, goldRewardContainerActiveColor);

    SetActive(triangleContainer, true);
    const engine::Color triangleColor =
        boss ? bossTriangleColor : (bonus ? bonusTriangleColor : missionTriangleColor);
    Tint(leftTriangle, triangleColor);
    Tint(rightTriangle, triangleColor);
    // Mirrored positions with the same time and ease keep the two triangles moving apart and
    // together in step.
    Swing(leftTriangle, -19.0f, -30.0f);
    Swing(rightTriangle, 19.0f, 30.0f);
    // The one place that shows the pressable part.
    WidgetSteps::SetOwnerActive(_button, true);
}

// No level is passed on, which fits because the pressable part is shown for the current level
// alone.
void LevelButtonController::OnClick() {
    GameServices::Get<IProgressionFlow>().StartBattle(GameplayType::Defence);
}
