/*
 * Builds the missile launcher and the level boosters from one asset, in two passes over it. The
 * first pass fills SupportValues, from which the effect templates are registered; the second
 * applies the asset to each component as BuildMissileSystem and BuildBoosters create it. Templates
 * only store a builder function, so an effect's own values are applied when that function runs,
 * not at registration. The HUD buttons, the banner and the offer screen are all created inactive,
 * and the managers get references to them so that they can be shown later.
 */
#include "game/battle/BattleSupportBuilder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/json/JsonSerializer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/Animator.h"
#include "engine/render/effects/LightningBoltEffect.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/battle/boosters/BombRainLauncher.h"
#include "game/battle/boosters/BoosterButtonsPanel.h"
#include "game/battle/boosters/BoosterUIExecuteButton.h"
#include "game/battle/boosters/LevelBoosterItemUI.h"
#include "game/battle/boosters/LevelBoosterManager.h"
#include "game/battle/boosters/LevelBoosterScroll.h"
#include "game/battle/boosters/LevelBoosterUI.h"
#include "game/battle/boosters/LightningController.h"
#include "game/battle/boosters/RainBombController.h"
#include "game/battle/boosters/ShockWaveController.h"
#include "game/battle/levels/WaveBuilder.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/base/SceneAsset.h"
#include "game/core/ui/AuthoredText.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/buttons/ButtonBinding.h"
#include "game/weapons/missiles/ConsumableMissileLauncherButton.h"
#include "game/weapons/missiles/MissileSystemManager.h"
#include "game/weapons/missiles/SelfGuidedRocketLauncherButtonController.h"

namespace {

using engine::Json;

// Goes into the reel item's template; the reel's strip leaves the height of its children alone, so
// this is the height an item keeps.
constexpr float LevelBoosterItemHeight = 120.0f;

// The builder's own values: the offer's reel count and texts, and the effects' templates (each a
// JSON object holding its component's group and the size of its trigger).
struct SupportValues {
    // A negative count is treated as zero when the offer is built, which then has only its skip
    // button.
    int reels = 3;
    AuthoredText skipText{"", "Skip"};
    AuthoredText takeText{"", "Take"};
    AuthoredText outOfMissilesText{"", "Out of missiles"};
    // Kept as raw JSON because each entry's layout depends on its kind; RegisterTemplates tests
    // the outer shape and RegisterEffect picks the entry apart.
    Json effects = Json::object();

    static constexpr auto Fields() {
        using V = SupportValues;
        return engine::JsonFields<V>(
            "BattleSupport", engine::Field("reels", &V::reels), engine::Field("skipText", &V::skipText),
            engine::Field("takeText", &V::takeText),
            engine::Field("outOfMissilesText", &V::outOfMissilesText), engine::Field("effects", &V::effects));
    }
};

// Looks for the component's group under the name its own Fields() declares, so one function serves
// each effect type. A missing group is no error and leaves the component as it was constructed.
// When a group has several problems, only the first is reported.
template <class T>
void ApplyTemplateValues(const Json& values, T& component, const std::string& templateName) {
    const auto it = values.find(T::Fields().Name());
    if (it == values.end()) return;
    engine::JsonProblems problems = engine::ApplyJson(*it, component);
    if (!problems.empty())
        throw InspectorInitializationException(
            engine::Str("Battle support values ", BattleSupportBuilder::AssetName, ": effects.", templateName,
                        ": ", engine::Describe(problems.front())));
}

// A kinematic trigger sphere with the tag.
void TriggerSphere(engine::SceneObject& root, const char* tag, float radius) {
    root.SetTag(tag);
    auto& body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, the body is moved by code and not by forces; as a trigger,
    // the sphere reports overlaps without pushing what it touches.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& collider = root.AddComponent<engine::SphereCollider>();
    collider.SetIsTrigger(true);
    collider.SetRadius(radius);
}

// The kind decides which component the template gets. An entry without a kind reads as an empty
// string, matches no branch and ends in the exception below; one without a radius gets 1. The
// radius matters for ShockWave and RainBomb alone, as the other kinds have no trigger sphere.
void RegisterEffect(engine::SceneManager& scenes, const std::string& name, const Json& values) {
    const std::string kind = values.value("kind", std::string());
    const float radius = values.value("colliderRadius", 1.0f);
    if (kind == "ShockWave") {
        // The lambda outlives this call and the SupportValues the entry comes from, so it captures
        // copies. Capturing by reference would leave it reading destroyed data when the template
        // is built.
        scenes.RegisterTemplate(name, [values, name, radius](engine::SceneObject& root) {
            TriggerSphere(root, ShockWaveController::Tag, radius);
            // Build limits this layer to contacts with enemy units, so without this line the wave
            // would follow the rules of another layer.
            root.SetLayer(BattleSupportBuilder::ShockWaveLayer);
            ApplyTemplateValues(values, root.AddComponent<ShockWaveController>(), name);
        });
    } else if (kind == "RainBomb") {
        scenes.RegisterTemplate(name, [values, name, radius](engine::SceneObject& root) {
            TriggerSphere(root, RainBombController::Tag, radius);
            ApplyTemplateValues(values, root.AddComponent<RainBombController>(), name);
        });
    } else if (kind == "BombRain") {
        scenes.RegisterTemplate(name, [values, name](engine::SceneObject& root) {
            ApplyTemplateValues(values, root.AddComponent<BombRainLauncher>(), name);
        });
    } else if (kind == "Lightning") {
        scenes.RegisterTemplate(name, [values, name](engine::SceneObject& root) {
            auto& lightning = root.AddComponent<LightningController>();
            ApplyTemplateValues(values, lightning, name);
            // The bolt's two end points and its effect are children made anew each time the
            // builder runs, so instances do not share them.
            engine::Scene& scene = root.GetScene();
            lightning.startPos = scene.CreateObject("StartPos", &root).GetTransform();
            lightning.endPos = scene.CreateObject("EndPos", &root).GetTransform();
            lightning.lightningBoltScript =
                scene.CreateObject("Bolt", &root).AddComponent<engine::LightningBoltEffect>();
        });
    } else if (kind == "Particle") {
        // This kind captures nothing: apart from the kind itself, no value of the entry reaches
        // the particle system.
        scenes.RegisterTemplate(name, [](engine::SceneObject& root) {
            root.AddComponent<engine::ParticleSystem>().SetPlayOnAwake(true);
        });
    } else {
        throw InspectorInitializationException(
            engine::Str("Battle support values ", BattleSupportBuilder::AssetName, ": effects.", name,
                        " needs a kind of ShockWave, RainBomb, BombRain, "
                        "Lightning or Particle"));
    }
}

void RegisterTemplates(const SupportValues& values) {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    // Tested before the loop, so that an asset with a wrong outer shape registers no effect at
    // all.
    if (!values.effects.is_object())
        throw InspectorInitializationException(engine::Str(
            "Battle support values ", BattleSupportBuilder::AssetName, ": effects: not an object"));
    // A name that is already registered keeps its first template. Its entry is then not looked at,
    // so changed values for it have no effect while that template stays registered.
    for (const auto& [name, entry] : values.effects.items())
        if (!scenes.HasTemplate(name)) RegisterEffect(scenes, name, entry);
    if (!scenes.HasTemplate(BattleSupportBuilder::ReelItemTemplate))
        scenes.RegisterTemplateWith<engine::RectTransform>(
            BattleSupportBuilder::ReelItemTemplate, [](engine::SceneObject& root) {
                auto& rect = root.GetTransformAs<engine::RectTransform>();
                // The width equals that of the strip in BuildOffer (220), so an item fills its
                // reel's strip from side to side.
                rect.SetSizeDelta({220.0f, LevelBoosterItemHeight});
                auto& item = root.AddComponent<LevelBoosterItemUI>();
                item.image = root.AddComponent<engine::Image>();
            });
}

// Creates both launch buttons at the same place on the HUD, 380 and -160, and leaves both
// inactive. They would cover each other if shown together, so code that activates one has to keep
// the other hidden.
void BuildMissileSystem(engine::Scene& scene, engine::SceneObject& root, engine::SceneObject& hud,
                        engine::Transform& launchPoint, SceneAsset& asset, const SupportValues& values) {
    UiBuilder ui(scene);
    MissileSystemManager& missiles =
        scene.CreateObject("MissileSystem", &root).AddComponent<MissileSystemManager>();
    asset.Apply(missiles);
    missiles.spawnPos = launchPoint;

    // Self-guided: four fills and the button that pulses once they are full.
    engine::RectTransform& container =
        ui.Rect("SelfGuidedRocketButton", &hud, {380.0f, -160.0f}, {180.0f, 180.0f});
    auto& selfGuided = container.Owner().AddComponent<SelfGuidedRocketLauncherButtonController>();
    asset.Apply(selfGuided);
    selfGuided.buttonContainer = container.Owner();
    // Each pair ties an object name to the field that receives its image. The four images share
    // one size and position and start at a fill of 0, so the button looks uncharged at first.
    for (auto [name, fill] : {std::pair{"BackgroundFill", &selfGuided.backgroundFill},
                              std::pair{"OutlineFill", &selfGuided.outlineFill},
                              std::pair{"LeftRocketFill", &selfGuided.leftRocketFill},
                              std::pair{"RightRocketFill", &selfGuided.rightRocketFill}}) {
        engine::Image& image = ui.Picture(ui.Rect(name, &container.Owner(), {}, {180.0f, 180.0f}), "", false);
        image.SetType(engine::Image::Type::Filled);
        image.SetFillAmount(0.0f);
        *fill = image;
    }
    engine::Button& launch =
        ui.MakeButton("LaunchButton", container.Owner(), {}, {160.0f, 160.0f}, "battle_missile");
    // Stays locked at the start, in step with the empty fills; being shown does not make it
    // clickable.
    launch.SetInteractable(false);
    selfGuided.selfGuidedRocketLauncherButton = launch;
    container.Owner().SetActive(false);
    missiles.selfGuidedButton = selfGuided;

    // Consumable: the stock, and the banner shown when it is empty.
    engine::Button& consumableButton =
        ui.MakeButton("ConsumableMissileButton", hud, {380.0f, -160.0f}, {160.0f, 160.0f}, "battle_missile");
    auto& consumable = consumableButton.Owner().AddComponent<ConsumableMissileLauncherButton>();
    asset.Apply(consumable);
    consumable.button = consumableButton;
    consumable.rectTransform = consumableButton.Owner().GetTransformAs<engine::RectTransform>();
    consumable.activeGo = ui.Rect("Active", &consumableButton.Owner(), {}, {160.0f, 160.0f}).Owner();
    consumable.disabledGo = ui.Rect("Disabled", &consumableButton.Owner(), {}, {160.0f, 160.0f}).Owner();
    consumable.amountText =
        ui.Label("Amount", consumableButton.Owner(), {0.0f, -60.0f}, {160.0f, 50.0f}, AuthoredText{"", "0"});
    // The banner hangs below the HUD and not below the button, so hiding the button does not hide
    // the message with it.
    engine::RectTransform& banner = ui.Rect("OutOfMissiles", &hud, {0.0f, 300.0f}, {600.0f, 120.0f});
    ui.Label("Text", banner.Owner(), {}, {600.0f, 120.0f}, values.outOfMissilesText);
    banner.Owner().SetActive(false);
    consumable.outOfMissilesMessage = banner;
    // Switched off only after its children and fields are in place; the manager reaches it through
    // the reference set next.
    consumableButton.Owner().SetActive(false);
    missiles.consumableButton = consumable;
}

// The name serves twice, as the object's name and as the picture passed to MakeButton, so renaming
// a button also changes the picture it asks for. The three buttons share one position and start
// inactive.
BoosterUIExecuteButton& BuildBoosterButton(UiBuilder& ui, engine::SceneObject& parent, const char* name,
                                           LevelBoosterConfig::BoosterType type, SceneAsset& asset) {
    engine::Button& button = ui.MakeButton(name, parent, {-380.0f, -700.0f}, {180.0f, 180.0f}, name);
    auto& execute = button.Owner().AddComponent<BoosterUIExecuteButton>();
    asset.Apply(execute);
    // Set after Apply, so the type given by the caller wins. The same asset is applied to all
    // three buttons, and this line is what tells them apart.
    execute.boosterType = type;
    execute.button = button;
    engine::Image& fill = ui.Picture(ui.Rect("Fill", &button.Owner(), {}, {180.0f, 180.0f}), "", false);
    fill.SetType(engine::Image::Type::Filled);
    execute.image = fill;
    engine::Image& back =
        ui.Picture(ui.Rect("FillBackground", &button.Owner(), {}, {180.0f, 180.0f}), "", false);
    back.SetType(engine::Image::Type::Filled);
    execute.fillBackgroundImage = back;
    button.Owner().SetActive(false);
    return execute;
}

// Builds the offer with its reels from left to right, and adds them to levelBoosterScrolls in that
// order. Index 0 is therefore the leftmost reel.
LevelBoosterUI& BuildOffer(engine::Scene& scene, engine::SceneObject& canvas, const SupportValues& values) {
    UiBuilder ui(scene);
    LevelBoosterUI& offer =
        ui.FadingView<LevelBoosterUI>(canvas, "LevelBoosterUI", "booster_offer_background");
    const int reels = std::max(values.reels, 0);
    for (int index = 0; index < reels; ++index) {
        // Centres the row on x = 0 with 300 between reel centres. Three reels land at -300, 0 and
        // 300, two at -150 and 150. As a reel is 260 wide, a gap of 40 is left between neighbours.
        const float x = (static_cast<float>(index) - static_cast<float>(reels - 1) * 0.5f) * 300.0f;
        engine::RectTransform& reelRect =
            ui.Rect("Reel" + std::to_string(index), &offer.Owner(), {x, 100.0f}, {260.0f, 360.0f});
        auto& reel = reelRect.Owner().AddComponent<LevelBoosterScroll>();
        reel.itemPrefab = BattleSupportBuilder::ReelItemTemplate;
        reel.animator = reelRect.Owner().AddComponent<engine::Animator>();
        // The strip starts with no height; the fitter takes it from the layout's preferred size
        // once items are added. The layout neither controls nor stretches the items' heights, so
        // they keep the size from their template.
        engine::RectTransform& strip = ui.Rect("Strip", &reelRect.Owner(), {}, {220.0f, 0.0f});
        auto& layout = strip.Owner().AddComponent<engine::VerticalLayoutGroup>();
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        strip.Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        reel.container = strip;
        reel.boosterNameTxt =
            ui.Label("Title", reelRect.Owner(), {0.0f, -220.0f}, {260.0f, 60.0f}, AuthoredText{});
        engine::RectTransform& buttons =
            ui.Rect("Buttons", &reelRect.Owner(), {0.0f, -300.0f}, {240.0f, 100.0f});
        engine::Button& take =
            ui.MakeButton("FreeButton", buttons.Owner(), {}, {220.0f, 90.0f}, "button_green");
        ui.Label("Caption", take.Owner(), {}, {200.0f, 80.0f}, values.takeText);
        reel.buttonsContainer = buttons.Owner();
        reel.FreeButton = take;
        // The take button is hidden through its container, so showing buttonsContainer brings back
        // the button and its caption together.
        buttons.Owner().SetActive(false);
        offer.levelBoosterScrolls.emplace_back(&reel);
    }
    engine::Button& skip =
        ui.MakeButton("SkipButton", offer.Owner(), {0.0f, -700.0f}, {260.0f, 100.0f}, "button_grey");
    ui.Label("Caption", skip.Owner(), {}, {240.0f, 80.0f}, values.skipText);
    // The click handler holds a handle instead of a pointer or reference to the view, and tests it
    // on each click, so a click after the view is gone does nothing.
    const engine::Handle<LevelBoosterUI> handle(&offer);
    ButtonBinding::Bind(skip, [handle] {
        if (LevelBoosterUI* view = handle.Get()) view->SkipButtonClicked();
    });
    // Hidden last, once the reels and the skip button exist; LevelBoosterManager gets the returned
    // view.
    offer.Owner().SetActive(false);
    return offer;
}

void BuildBoosters(engine::Scene& scene, engine::SceneObject& root, engine::SceneObject& canvas,
                   engine::SceneObject& hud, SceneAsset& asset, const SupportValues& values) {
    LevelBoosterManager& boosters =
        scene.CreateObject("LevelBoosterManager", &root).AddComponent<LevelBoosterManager>();
    asset.Apply(boosters);
    UiBuilder ui(scene);
    // The slots object carries the panel component only. The buttons themselves are children of
    // the HUD, so switching the slots object off does not hide them.
    engine::SceneObject& slots = scene.CreateObject("BoosterSlots", &hud);
    BoosterButtonsPanel& panel = slots.AddComponent<BoosterButtonsPanel>();
    using BoosterType = LevelBoosterConfig::BoosterType;
    panel.shockwaveButton = BuildBoosterButton(ui, hud, "booster_shockwave", BoosterType::shockWave, asset);
    panel.bombRainButton = BuildBoosterButton(ui, hud, "booster_bombrain", BoosterType::bombRain, asset);
    panel.lightningButton = BuildBoosterButton(ui, hud, "booster_lightning", BoosterType::lightning, asset);
    boosters.boosterButtons = panel;
    // The offer goes on the canvas, beside the battle view's own content, while the booster
    // buttons above go on the HUD.
    boosters.levelBoosterUI = BuildOffer(scene, canvas, values);
}

} // namespace

void BattleSupportBuilder::Build(engine::Scene& scene, engine::SceneObject& root, engine::SceneObject& canvas,
                                 engine::SceneObject& hud, engine::Transform& launchPoint) {
    engine::Result<SceneAsset> loaded = SceneAsset::Load(AssetName, "Battle support values");
    if (!loaded) throw InspectorInitializationException(loaded.ErrorMessage());
    SceneAsset asset = std::move(loaded).Value();
    SupportValues values;
    asset.ApplyWhole(values);
    // Tested before anything is registered or created, so a broken reel count or text leaves
    // neither templates nor objects behind.
    if (!asset.Ok()) throw InspectorInitializationException(asset.ErrorMessage());
    RegisterTemplates(values);
    // Walks all 32 layers, so the outcome does not depend on earlier settings: contacts with the
    // enemy units' layer are switched on and the other 31 are switched off. Repeating it for the
    // next battle gives the same result.
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::TryCurrent())
        for (int layer = 0; layer < 32; ++layer)
            physics->IgnoreLayerCollision(ShockWaveLayer, layer,
                                          layer == WaveBuilder::EnemyUnitLayer
                                              ? engine::IgnoreCollision::No
                                              : engine::IgnoreCollision::Yes);
    BuildMissileSystem(scene, root, hud, launchPoint, asset, values);
    BuildBoosters(scene, root, canvas, hud, asset, values);
    // The component groups are applied only while the two functions above run, so their problems
    // can show up only now. By then the objects already exist, and the exception leaves them in
    // the scene.
    if (!asset.Ok()) throw InspectorInitializationException(asset.ErrorMessage());
}
