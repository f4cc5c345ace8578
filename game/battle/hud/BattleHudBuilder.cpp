/*
 * Turns the authored values of the battle HUD into a tree of UI objects. LoadValues reads the
 * asset and tries the values out, so that mistakes come back as a failed Result; Build then
 * applies the same values for real. Build registers the icon and segment templates, makes the
 * canvas, the radar and the view, and hands the view to three helpers that create its widgets and
 * store references to them in the fields of BattleGameView. HudMaker turns a HudWidget into
 * objects for all of them. Creation order matters: what is made earlier lies below its later
 * siblings.
 */
#include "game/battle/hud/BattleHudBuilder.h"

#include <string>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/hud/BattleChestCollectPanel.h"
#include "game/battle/hud/BattleGameView.h"
#include "game/battle/hud/BattleHudLayout.h"
#include "game/battle/hud/PointerIcon.h"
#include "game/battle/hud/RadarController.h"
#include "game/battle/player/BattleButtonLink.h"
#include "game/battle/player/BattleCameraController.h"
#include "game/battle/player/BattleFireButton.h"
#include "game/battle/player/BattleGunSystemManager.h"
#include "game/battle/player/BattleTouchArea.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/layout/SliderOfSubSliders.h"
#include "game/core/ui/layout/SubSlider.h"

namespace {

using Modules::Gameplay::Common::Scripts::UI::SliderOfSubSliders;

// Adds the HudWidget rules (anchor, pivot, optional picture and caption) on top of UiBuilder.
class HudMaker {
public:
    explicit HudMaker(engine::Scene& target) : ui(target) {}

    // A rectangle placed as authored, with its picture (letting taps through) and caption.
    engine::RectTransform& Widget(const std::string& name, engine::SceneObject& parent, const HudWidget& w) {
        engine::RectTransform& rect = ui.Rect(name, &parent, w.position, w.size);
        // Both anchor corners get the same point, so the widget keeps its authored size instead of
        // stretching with its parent. The position is written again after anchor and pivot because
        // it counts from the one to the other.
        rect.SetAnchors(w.anchor, w.anchor);
        rect.SetPivot(w.pivot);
        rect.SetAnchoredPosition(w.position);
        if (!w.sprite.empty()) ui.Picture(rect, w.sprite, false);
        // Either a term or a plain text is enough for a caption. With neither, no Text child is
        // made and CaptionOf has nothing to find.
        if (!w.text.term.empty() || !w.text.text.empty()) Caption(rect, w);
        return rect;
    }

    engine::Text& Caption(engine::RectTransform& rect, const HudWidget& w) {
        return ui.Label("Text", rect.Owner(), {}, w.size, w.text);
    }

    // A bar that shows a value (it takes no touches) with its fill.
    engine::Slider& Bar(const std::string& name, engine::SceneObject& parent, const HudWidget& bar,
                        const HudWidget& fill, engine::Image*& fillImage) {
        engine::RectTransform& rect = Widget(name, parent, bar);
        // The fill covers the bar's whole rectangle: of the fill's authored values only the sprite
        // is used, not its place or size.
        engine::RectTransform& fillRect = ui.FullScreen("Fill", &rect.Owner());
        fillImage = &ui.Picture(fillRect, fill.sprite, false);
        engine::Slider& slider = rect.Owner().AddComponent<engine::Slider>();
        slider.SetFillRect(&fillRect);
        slider.SetInteractable(false);
        slider.SetValueWithoutNotify(1.0f);
        return slider;
    }

    engine::SceneObject& Container(const std::string& name, engine::SceneObject& parent) {
        return ui.FullScreen(name, &parent).Owner();
    }

    // MakeButton takes only a position and a size, so anchor and pivot follow here and the
    // position is repeated after them, as in Widget.
    engine::Button& Button(const std::string& name, engine::SceneObject& parent, const HudWidget& w) {
        engine::Button& button = ui.MakeButton(name, parent, w.position, w.size, w.sprite);
        auto& rect = button.Owner().GetTransformAs<engine::RectTransform>();
        rect.SetAnchors(w.anchor, w.anchor);
        rect.SetPivot(w.pivot);
        rect.SetAnchoredPosition(w.position);
        return button;
    }

    UiBuilder ui;
};

// Templates stay with the scene manager under fixed names, so a later Build leaves those it finds
// as first registered, with the sizes and sprites of that time.
void RegisterTemplates(engine::SceneManager& scenes, const BattleHudLayout& layout) {
    // Gives back the function that builds one pointer icon. It captures w by value because it can
    // run when an icon is instantiated, after the layout, a local of Build, is gone.
    const auto pointer = [](const HudWidget& w) {
        return [w](engine::SceneObject& root) {
            HudMaker maker(root.GetScene());
            auto& rect = root.GetTransformAs<engine::RectTransform>();
            rect.SetSizeDelta(w.size);
            PointerIcon& icon = root.AddComponent<PointerIcon>();
            icon.images.emplace_back(&maker.ui.Picture(rect, w.sprite, false));
        };
    };
    if (!scenes.HasTemplate(BattleHudBuilder::EnemyPointerTemplate))
        scenes.RegisterTemplateWith<engine::RectTransform>(BattleHudBuilder::EnemyPointerTemplate,
                                                           pointer(layout.enemyPointer));
    if (!scenes.HasTemplate(BattleHudBuilder::RocketPointerTemplate))
        scenes.RegisterTemplateWith<engine::RectTransform>(BattleHudBuilder::RocketPointerTemplate,
                                                           pointer(layout.rocketPointer));
    if (!scenes.HasTemplate(BattleHudBuilder::BasesSegmentTemplate))
        scenes.RegisterTemplateWith<engine::RectTransform>(
            BattleHudBuilder::BasesSegmentTemplate,
            [w = layout.destroyedBasesSegment](engine::SceneObject& root) {
                HudMaker maker(root.GetScene());
                auto& rect = root.GetTransformAs<engine::RectTransform>();
                rect.SetSizeDelta(w.size);
                SubSlider& segment = root.AddComponent<SubSlider>();
                segment.fillMask = &maker.ui.Picture(rect, w.sprite, false);
                engine::RectTransform& fillRect = maker.ui.FullScreen("Fill", &root);
                engine::Image& fill = maker.ui.Picture(fillRect, w.sprite, false);
                // A filled image draws just a share of its width: 0.5 would show half the segment,
                // and 0 makes a new segment start empty.
                fill.SetType(engine::Image::Type::Filled);
                fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
                fill.SetFillAmount(0.0f);
                segment.fill = &fill;
            });
}

// Takes battleGunSystemMovement as it is at this moment, so the turret needs it set before Build
// is called.
void BuildButtons(HudMaker& maker, engine::SceneObject& view, BattleGunSystemManager& turret,
                  const BattleHudLayout& layout, BattleGameView& hud) {
    // The touch area lies under the buttons: a drag anywhere else aims the turret.
    engine::RectTransform& touchRect = maker.ui.FullScreen("TouchArea", &view);
    maker.ui.Picture(touchRect, "", true);
    BattleTouchArea& touch = touchRect.Owner().AddComponent<BattleTouchArea>();
    touch.movement = turret.battleGunSystemMovement;

    engine::RectTransform& fireRect = maker.Widget("FireButton", view, layout.fireButton);
    // Widget lets touches through its pictures, so the fire button's picture is made a touch
    // target again. With no authored sprite there is no image and nothing to switch.
    if (engine::Image* image = fireRect.Owner().GetComponent<engine::Image>()) image->SetRaycastTarget(true);
    fireRect.Owner().AddComponent<BattleFireButton>();

    engine::SceneObject& zoomContainer = maker.Container("ZoomButtonContainer", view);
    hud.zoomButtonContainer = zoomContainer;
    engine::Button& zoom = maker.Button("ZoomButton", zoomContainer, layout.zoomButton);
    // The camera controller is looked up at each click instead of being captured, so it may come
    // and go; without one the click does nothing.
    zoom.Owner().AddComponent<BattleButtonLink>().Link(zoom, [] {
        if (BattleCameraController* camera = BattleCameraController::Instance()) camera->OnZoomBtnClick();
    });
    engine::Button& home = maker.Button("HomeButton", view, layout.homeButton);
    home.Owner().AddComponent<BattleButtonLink>().Link(home, [] {
        if (BattleManager* battle = BattleManager::Instance()) battle->HomeBtnClick();
    });
    hud.backButton = home.Owner();
}

// Makes one full-screen container for each mode, so that a mode is shown or hidden through a
// single object. Defence is left on, while attack and duel are switched off once their widgets are
// made.
void BuildModeContainers(HudMaker& maker, engine::SceneObject& view, const BattleHudLayout& layout,
                         BattleGameView& hud) {
    engine::SceneObject& defence = maker.Container("DefenceContainer", view);
    hud.defenceContainer = defence;
    // One local serves both bars. Each Bar call overwrites it, so it has to be stored in the view
    // before the next call.
    engine::Image* fill = nullptr;
    hud.healthSlider = maker.Bar("HealthBar", defence, layout.healthBar, layout.healthFill, fill);
    hud.healthSliderFill = fill;
    hud.shockwaveBoosterContainer =
        maker.Widget("ShockwaveBooster", defence, layout.shockwaveBooster).Owner();
    hud.bombRainBoosterContainer = maker.Widget("BombRainBooster", defence, layout.bombRainBooster).Owner();
    hud.lightningBoosterContainer =
        maker.Widget("LightningBooster", defence, layout.lightningBooster).Owner();
    hud.selfGuidedRocketLauncherButtonContainer =
        maker.Widget("RocketButton", defence, layout.rocketButton).Owner();
    hud.consumableSelfGuidedRocketLauncherButtonContainer =
        maker.Widget("ConsumableRocketButton", defence, layout.consumableRocketButton).Owner();
    for (const auto& slot :
         {hud.shockwaveBoosterContainer, hud.bombRainBoosterContainer, hud.lightningBoosterContainer})
        slot->SetActive(false);

    engine::SceneObject& attack = maker.Container("AttackContainer", view);
    hud.attackContainer = attack;
    hud.aircraftHealthBar =
        maker.Bar("AircraftHealthBar", attack, layout.aircraftHealthBar, layout.aircraftHealthFill, fill);
    hud.aircraftHealthBarFill = fill;
    // The bar holds a child row for its segments. It knows them only by template name, so
    // RegisterTemplates has to run before the first segment is made.
    engine::RectTransform& bases = maker.Widget("DestroyedFortifications", attack, layout.destroyedBasesBar);
    hud.destroyedFortificationsContainer = bases.Owner();
    engine::RectTransform& segments = maker.ui.FullScreen("Segments", &bases.Owner());
    auto& row = segments.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    SliderOfSubSliders& bar = bases.Owner().AddComponent<SliderOfSubSliders>();
    bar.containerOfSubSliders = row;
    bar.subSliderRef = BattleHudBuilder::BasesSegmentTemplate;
    hud.destroyedFrontiersProgressSlider = bar;
    // Hidden on its own as well as through its container, so switching the attack container on
    // does not yet show the bar.
    bases.Owner().SetActive(false);
    hud.attackModePlayerProfileDataUIVisualiser =
        maker.Widget("AttackPlayerCard", attack, layout.attackPlayerCard).Owner();
    attack.SetActive(false);

    engine::SceneObject& duel = maker.Container("DuelContainer", view);
    hud.duelContainer = duel;
    hud.opponentDuelCharacterStatusContainer =
        maker.Widget("OpponentDuelStatus", duel, layout.opponentDuelStatus).Owner();
    hud.playerDuelCharacterStatusContainer =
        maker.Widget("PlayerDuelStatus", duel, layout.playerDuelStatus).Owner();
    duel.SetActive(false);
}

// A block that shows a caption, found again as its Text child.
engine::Text* CaptionOf(engine::RectTransform& block) {
    // Build has switched the view off by now, so a search limited to active objects would miss the
    // text. Null when the widget has no caption.
    return block.Owner().GetComponentInChildren<engine::Text>(engine::IncludeInactive::Yes);
}

// Makes the widgets that belong to no single mode. Those switched off here stay hidden even once
// the view itself is shown.
void BuildMessages(HudMaker& maker, engine::SceneObject& view, const BattleHudLayout& layout,
                   BattleGameView& hud) {
    // Placed through Rect and not Widget, so only position, size and sprite of the layout count
    // here.
    hud.crossHair =
        maker.ui.Picture(maker.ui.Rect("Crosshair", &view, layout.crosshair.position, layout.crosshair.size),
                         layout.crosshair.sprite, false);

    engine::RectTransform& coins = maker.Widget("CoinsBlock", view, layout.coins);
    hud.coinsContainer = coins.Owner();
    hud.coinsText = CaptionOf(coins);

    engine::RectTransform& timer = maker.Widget("TimerBlock", view, layout.timer);
    hud.timerContainer = timer;
    hud.timerText = CaptionOf(timer);
    timer.Owner().SetActive(false);

    engine::RectTransform& warning = maker.Widget("RocketWarning", view, layout.rocketWarning);
    hud.rocketApproachingWarning = warning;
    warning.Owner().SetActive(false);

    engine::RectTransform& newWave = maker.Widget("NewWaveBanner", view, layout.newWaveBanner);
    hud.newWaveMessage = newWave;
    hud.newWaveMessageText = CaptionOf(newWave);
    // With no authored caption the banner gets a label anyway, so the view's text field is set in
    // either case.
    if (!hud.newWaveMessageText) hud.newWaveMessageText = maker.Caption(newWave, layout.newWaveBanner);
    hud.bossWaveMessage = maker.Widget("BossWaveBanner", view, layout.bossWaveBanner);
    engine::RectTransform& skin = maker.Widget("UnlockSkinBanner", view, layout.unlockSkinBanner);
    hud.unlockSkinMessage = skin;
    const HudWidget& icon = layout.unlockSkinIcon;
    hud.unlockSkinIcon =
        maker.ui.Picture(maker.ui.Rect("Icon", &skin.Owner(), icon.position, icon.size), icon.sprite, false);

    engine::RectTransform& boss = maker.Widget("KillMainBossMessage", view, layout.killMainBossMessage);
    hud.killMainBossMessage = boss.Owner().AddComponent<engine::CanvasGroup>();
    boss.Owner().SetActive(false);

    hud.finishSuccessTextContainer = maker.Widget("FinishSuccess", view, layout.finishSuccess).Owner();
    hud.finishFailureTextContainer = maker.Widget("FinishFailure", view, layout.finishFailure).Owner();
    engine::RectTransform& custom = maker.Widget("CustomFinish", view, layout.customFinish);
    hud.customFinishMessageContainer = custom.Owner();
    hud.customFinishMessage = maker.Caption(custom, layout.customFinish);
    for (const auto& block :
         {hud.finishSuccessTextContainer, hud.finishFailureTextContainer, hud.customFinishMessageContainer})
        block->SetActive(false);

    engine::RectTransform& chest = maker.Widget("ChestPanel", view, layout.chestPanel);
    BattleChestCollectPanel& panel = chest.Owner().AddComponent<BattleChestCollectPanel>();
    panel._rectTransform = chest;
    chest.Owner().SetActive(false);
}

} // namespace

// Tries the values on throwaway targets: Check tests the two component groups by type, and the
// layout is plain data that can be filled directly. Errors gather in values, so the single test at
// the end covers all three.
engine::Result<SceneAsset> BattleHudBuilder::LoadValues() {
    engine::Result<SceneAsset> loaded = SceneAsset::Load(AssetName, "Battle HUD values");
    if (!loaded) return engine::Result<SceneAsset>::Fail(loaded.ErrorMessage());
    SceneAsset values = std::move(loaded).Value();
    values.Check<BattleGameView>();
    values.Check<RadarController>();
    BattleHudLayout layout;
    values.Apply(layout);
    if (!values.Ok()) return engine::Result<SceneAsset>::Fail(values.ErrorMessage());
    return values;
}

// Call it with what LoadValues returned. The final test comes after everything is made, so when it
// throws the canvas and its children already stand under root.
void BattleHudBuilder::Build(engine::Scene& scene, engine::SceneObject& root, BattleGunSystemManager& turret,
                             SceneAsset values) {
    BattleHudLayout layout;
    values.Apply(layout);
    // Comes before the radar and the bases bar, since both refer to their parts by template name.
    RegisterTemplates(engine::SceneManager::Current(), layout);
    HudMaker maker(scene);

    engine::SceneObject& canvasObject = scene.CreateObjectWith<engine::RectTransform>("BattleCanvas", &root);
    engine::Canvas& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas.SetSortingOrder(10);
    canvas.UpdateRootPlacement();

    // The radar lies under the view's widgets and stays with the canvas.
    engine::RectTransform& radarRect = maker.ui.FullScreen("Radar", &canvasObject);
    RadarController& radar = radarRect.Owner().AddComponent<RadarController>();
    values.Apply(radar);
    radar.rectTransform = radarRect;

    engine::SceneObject& viewObject = maker.ui.FullScreen("BattleGameView", &canvasObject).Owner();
    BattleGameView& view = viewObject.AddComponent<BattleGameView>();
    values.Apply(view);
    view.canvasGroup = viewObject.AddComponent<engine::CanvasGroup>();
    view.parentCanvas = canvas;
    // Off before its widgets are added, so they are built under an inactive parent. The radar is a
    // child of the canvas and not of the view, and stays on.
    viewObject.SetActive(false);

    BuildButtons(maker, viewObject, turret, layout, view);
    BuildModeContainers(maker, viewObject, layout, view);
    BuildMessages(maker, viewObject, layout, view);
    if (!values.Ok()) throw InspectorInitializationException(values.ErrorMessage());
}
