/*
 * Builds the armory's part of a scene in code: the manager, a scrolling page with five sections of
 * card tiles, the card popup, the unlock reveal and, when a home page is given, the free-trial
 * widget. The values come from a JSON asset checked into an ArmorySceneConfig; LoadCards then
 * loads the cards its sets name, and RegisterTemplates gives the scene manager the builders for
 * tiles and feature rows. Build needs that order, because tiles are instantiated from the
 * registered template and take their data from the loaded list. Bad values travel as failed
 * Results, which Build turns into InspectorInitializationException before it spawns anything.
 */
#include "game/armory/scene/ArmoryScene.h"

#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/json/JsonSerializer.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/cards/CardUpgradeButton.h"
#include "game/armory/scene/SkinsScene.h"
#include "game/armory/screens/ArmoryCardPopup.h"
#include "game/armory/screens/ArmoryCardUnlockedView.h"
#include "game/armory/screens/ArmoryPageUI.h"
#include "game/armory/screens/ArmoryPopupUpgradeFeature.h"
#include "game/armory/screens/TryGunMenuController.h"
#include "game/armory/skins/WeaponSkinGridView.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/buttons/ButtonBinding.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"

namespace {

using CardType = CardConfig::CardType;
using engine::Handle;
using engine::Vector2;

// Shared by the tile root, the grid cells, the reveal's card container and the trial widget's
// preview, so a tile fits wherever it is placed. The shine and the lock cover use it too, to cover
// the whole tile.
constexpr Vector2 TileSize{320.0f, 460.0f};
// Common to the stacked versions of the button area; at 300 it leaves 10 units free on either side
// of a 320 wide tile.
constexpr Vector2 AreaSize{300.0f, 100.0f};

// Reads four entries without a length check. ArmorySceneConfig::FromJson refuses colour lists of
// another length; a config filled in by hand has to keep the same rule.
engine::Color ColorOf(const std::vector<float>& rgba) {
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// Building steps over the UI kit's builder: labels with authored texts, and buttons with a caption.
class ArmoryUi : public UiBuilder {
public:
    using UiBuilder::Label;
    using UiBuilder::UiBuilder;

    // Adds an overload that also sets a localized text; the using-declaration above keeps the base
    // class's Label overloads visible, which this one would otherwise hide.
    engine::Text& Label(const std::string& name, engine::SceneObject& parent, Vector2 center, Vector2 size,
                        const std::string& value) {
        engine::Text& text = Rect(name, &parent, center, size).Owner().AddComponent<engine::Text>();
        // Labels often lie on top of a button, so they must not catch the pointer themselves, or
        // the click would land on the text.
        text.SetRaycastTarget(false);
        ScriptLocalization::SetLocalizedText(text, value, ScriptLocalization::fonts());
        return text;
    }

    // An empty sprite name gives a bare node without a picture, useful for grouping children that
    // are switched on and off together.
    engine::SceneObject& Box(const std::string& name, engine::SceneObject& parent, Vector2 center,
                             Vector2 size, const std::string& sprite = "") {
        engine::RectTransform& rect = Rect(name, &parent, center, size);
        if (!sprite.empty()) Picture(rect, sprite, false);
        return rect.Owner();
    }

    // The caption sits in the upper half, which leaves the lower half for a price. With a height
    // of 100 the caption covers 0 to 40 and a price label centred at -22 with height 40 covers -42
    // to -2, so they don't touch. An empty caption creates no label.
    engine::Button& CaptionButton(const std::string& name, engine::SceneObject& parent, Vector2 center,
                                  Vector2 size, const std::string& sprite, const std::string& caption,
                                  std::function<void()> action) {
        engine::Button& button = MakeButton(name, parent, center, size, sprite);
        if (!caption.empty()) Label("Caption", button.Owner(), {0, 20}, {size.x - 10, 40}, caption);
        ButtonBinding::Bind(button, std::move(action));
        return button;
    }
};

// A click that calls a member of a component while it lives.
template <class T> std::function<void()> Call(T& target, void (T::*member)()) {
    // The closure keeps a handle, not the reference it was given. A button may still be clicked
    // after its target is gone; Get then returns null and the click does nothing, where a captured
    // reference would dangle.
    const Handle<T> handle(&target);
    return [handle, member] {
        if (T* t = handle.Get()) (t->*member)();
    };
}

// The button area of a tile or of the popup.
CardUpgradeButton& BuildButtonArea(ArmoryUi& ui, engine::SceneObject& parent, Vector2 center,
                                   const ArmorySceneConfig& config) {
    // The root holds one container for each version of the area. Most lie on the same rectangle,
    // so two shown together would cover each other. The component sits on the root, outside those
    // containers, so switching a version off doesn't deactivate the component's own object.
    engine::SceneObject& root = ui.Rect("UpgradeButton", &parent, center, AreaSize).Owner();
    CardUpgradeButton& area = root.AddComponent<CardUpgradeButton>();
    area.notEnoughCardsColor = ColorOf(config.notEnoughCardsColor);
    area.fullCardsColor = ColorOf(config.fullCardsColor);
    // Puts a coin and a gold icon on the same spot and appends them to two parallel lists, so one
    // index means one button in both: 0 is the purchase button, 1 the upgrade button. Keep the
    // order of the calls, and add icons only in pairs.
    const auto icons = [&](engine::SceneObject& holder, Vector2 at) {
        engine::SceneObject& coin = ui.Box("CoinIcon", holder, at, {40, 40}, "icon_coin");
        engine::SceneObject& gold = ui.Box("GoldIcon", holder, at, {40, 40}, "icon_gold_bar");
        area.coinsImages.emplace_back(&coin);
        area.goldImages.emplace_back(&gold);
        return std::pair<engine::SceneObject*, engine::SceneObject*>{&coin, &gold};
    };

    engine::SceneObject& purchase = ui.Box("Purchase", root, {}, AreaSize);
    area.purchaseContainer = purchase;
    engine::Button& buy =
        ui.CaptionButton("BuyButton", purchase, {}, AreaSize, "button_green", config.buy.Resolve(),
                         Call(area, &CardUpgradeButton::OnPurchaseButtonClicked));
    area.purchaseButton = buy;
    area.purchaseCoinTexts.emplace_back(&ui.Label("Price", buy.Owner(), {20, -22}, {200, 40}, ""));
    icons(buy.Owner(), {-90, -22});
    area.rvPurchaseButton =
        ui.CaptionButton("RvBuyButton", purchase, {}, AreaSize, "button_video", config.watchToBuy.Resolve(),
                         Call(area, &CardUpgradeButton::OnRvPurchaseButtonClicked));

    engine::SceneObject& inApp = ui.Box("InApp", root, {}, AreaSize);
    area.inAppVersionContainer = inApp;
    ui.CaptionButton("InAppButton", inApp, {}, AreaSize, "button_blue", config.inApp.Resolve(),
                     Call(area, &CardUpgradeButton::OnInAppButtonClicked));

    engine::SceneObject& coinVersion = ui.Box("CoinVersion", root, {}, AreaSize);
    area.coinVersionContainer = coinVersion;
    engine::Button& upgrade =
        ui.CaptionButton("UpgradeButton", coinVersion, {}, AreaSize, "button_green", config.upgrade.Resolve(),
                         Call(area, &CardUpgradeButton::OnCoinButtonClicked));
    // One button of the upgrade version, under both of its names.
    area.coinUpgradeButton = upgrade;
    area.coinButton = upgrade;
    area.coinTexts.emplace_back(&ui.Label("Price", upgrade.Owner(), {20, -22}, {200, 40}, ""));
    // Occupies the same rectangle as Price. The order in coinTexts is fixed by these two calls:
    // Price at index 0, PriceCountdown at index 1.
    area.coinTexts.emplace_back(&ui.Label("PriceCountdown", upgrade.Owner(), {20, -22}, {200, 40}, ""));
    // Only the upgrade button's icons are also kept as transforms; the pair returned for the
    // purchase button is dropped.
    const auto [coinIcon, goldIcon] = icons(upgrade.Owner(), {-90, -22});
    area.coinIconTransform = Handle<engine::Transform>(&coinIcon->GetTransform());
    area.goldIconTransform = Handle<engine::Transform>(&goldIcon->GetTransform());

    engine::SceneObject& rvVersion = ui.Box("RvVersion", root, {}, AreaSize);
    area.rvVersionContainer = rvVersion;
    ui.CaptionButton("RvUpgradeButton", rvVersion, {}, AreaSize, "button_video",
                     config.watchToUpgrade.Resolve(), Call(area, &CardUpgradeButton::OnRvButtonClicked));

    // The one version placed off centre: it spans 70 to 150 in height, above the main rectangle's
    // top edge at 50, so it can be shown together with another version.
    engine::SceneObject& rvTry = ui.Box("RvTry", root, {0, 110}, {300, 80});
    area.rvTryContainer = rvTry;
    engine::Button& tryButton = ui.CaptionButton("TryButton", rvTry, {}, {300, 80}, "button_video", "",
                                                 Call(area, &CardUpgradeButton::OnRvTryItButtonClicked));
    area.rvTryText = ui.Label("TryText", tryButton.Owner(), {}, {280, 60}, "");

    engine::SceneObject& rvUnlock = ui.Box("RvUnlock", root, {}, AreaSize);
    area.rvUnlockContainer = rvUnlock;
    engine::Button& watch = ui.CaptionButton("WatchButton", rvUnlock, {}, AreaSize, "button_video", "",
                                             Call(area, &CardUpgradeButton::ShowRVForUnlock));
    // The slider and its text are children of the watch button, so they appear and disappear with
    // the rvUnlock container and need no switching of their own.
    area.rvUnlockProgressSlider =
        ui.Rect("Progress", &watch.Owner(), {0, -30}, {260, 20}).Owner().AddComponent<engine::Slider>();
    area.rvUnlockProgressText = ui.Label("ProgressText", watch.Owner(), {0, 15}, {260, 40}, "");

    engine::SceneObject& locked = ui.Box("Locked", root, {}, AreaSize, "button_grey");
    area.disabledContainer = locked;
    // The locked version has two alternative texts, each in its own container so that one can
    // replace the other over the same grey box.
    engine::SceneObject& normal = ui.Box("NormalText", locked, {}, AreaSize);
    area.disabledNormalTextContainer = normal;
    area.unlockRequirementText = ui.Label("Requirement", normal, {}, {280, 60}, "");
    engine::SceneObject& strategy = ui.Box("StrategyText", locked, {}, AreaSize);
    ui.Label("Caption", strategy, {}, {280, 60}, config.strategyLocked.Resolve());
    area.disabledStrategyTextContainer = strategy;
    // Switched off by itself, in addition to its parent at the end: when the locked container is
    // activated, only the normal requirement text shows until the other is asked for.
    strategy.SetActive(false);

    engine::SceneObject& max = ui.Box("Max", root, {}, AreaSize, "button_gold");
    area.maxUpgradeContainer = max;
    ui.Label("Caption", max, {}, {280, 60}, config.max.Resolve());

    engine::SceneObject& missing = ui.Box("MissingCards", root, {}, AreaSize);
    area.missingCardsContainer = missing;
    engine::Button& getCards =
        ui.CaptionButton("GetCardsButton", missing, {}, AreaSize, "button_blue", config.getCards.Resolve(),
                         Call(area, &CardUpgradeButton::OnNotEnoughCardsButtonClicked));
    area.missingCardButton = getCards;
    // The bar and the amount text hang on the button, not on the container, and share the centre
    // at -25, so the count reads across the bar.
    engine::RectTransform& barRect = ui.Rect("CardsSlider", &getCards.Owner(), {0, -25}, {260, 24});
    area.cardsSlider = barRect.Owner().AddComponent<engine::Slider>();
    area.cardSliderImg = ui.Picture(ui.Rect("Fill", &barRect.Owner(), {}, {260, 24}), "slider_fill", false);
    area.cardsAmountText = ui.Label("CardsAmount", getCards.Owner(), {0, -25}, {260, 30}, "");

    // Left out of the list that is switched off below, so the end point stays active whichever
    // version is shown.
    engine::SceneObject& endPoint = ui.Box("CurrencyEndPoint", root, {0, 0}, {10, 10});
    area.currencyIconEndPointTransform = Handle<engine::Transform>(&endPoint.GetTransform());

    // The area starts with no version visible. A new version container has to be added to this
    // list, or it will show from the start on top of whichever version is chosen later.
    for (engine::SceneObject* version :
         {&purchase, &inApp, &coinVersion, &rvVersion, &rvTry, &rvUnlock, &locked, &max, &missing})
        version->SetActive(false);
    return area;
}

// Fills a template root that already carries a RectTransform, which is why the transform can be
// fetched and not added. The tile's card is unknown here: Build assigns cardConfig after
// instantiating, so texts and icons are left for later and nothing in this function may depend on
// a particular card.
void BuildCardTile(engine::SceneObject& root, const ArmorySceneConfig& config) {
    ArmoryUi ui(root.GetScene());
    auto& rect = root.GetTransformAs<engine::RectTransform>();
    rect.SetSizeDelta(TileSize);
    engine::Image& background = ui.Picture(rect, config.defaultCardBackground, true);
    // The button is on the root with the background as its graphic, so the whole tile opens the
    // card; the smaller buttons of the button area are separate objects inside it.
    engine::Button& tileButton = root.AddComponent<engine::Button>();
    tileButton.SetTargetGraphic(&background);
    ArmoryCardController& card = root.AddComponent<ArmoryCardController>();
    ButtonBinding::Bind(tileButton, Call(card, &ArmoryCardController::OnCardClick));
    card.weaponSkinHandler = root.AddComponent<WeaponSkinHandler>();
    card.cardBackgroundImage = background;
    // The tile is built with the default look. The gold and platin sprite names are only stored,
    // in matching sets of three (card, name strip, equipped strip), so that the look can be
    // changed later without the config.
    card.defaultCardBackground = config.defaultCardBackground;
    card.defaultCardNameBackground = config.defaultCardNameBackground;
    card.defaultCardEquippedBackground = config.defaultCardEquippedBackground;
    card.goldCardBackground = config.goldCardBackground;
    card.goldCardNameBackground = config.goldCardNameBackground;
    card.goldCardEquippedBackground = config.goldCardEquippedBackground;
    card.platinCardBackground = config.platinCardBackground;
    card.platinCardNameBackground = config.platinCardNameBackground;
    card.platinCardEquippedBackground = config.platinCardEquippedBackground;
    // Both materials are created here, one with the shader the config names and one with the
    // standard UI shader, so a tile can be turned grey and back again.
    card.grayscaleMaterial = engine::Material::Create("Grayscale", config.grayscaleShader);
    card.standardUIMaterial = engine::Material::Create("UI Default", "UI/Default");

    engine::RectTransform& nameBackground = ui.Rect("NameBackground", &root, {0, 190}, {300, 60});
    card.cardNameBackgroundImage = ui.Picture(nameBackground, config.defaultCardNameBackground, false);
    card.titlesTexts.emplace_back(&ui.Label("Title", nameBackground.Owner(), {}, {290, 50}, ""));
    engine::Image& icon = ui.Picture(ui.Rect("Icon", &root, {0, 60}, {240, 160}), "", false);
    card.iconsImg.emplace_back(&icon);
    // Only the icon and the background enter this list. The name strip, the equipped strip and the
    // badges stay out of it and keep their own look.
    card.grayscalingImages.emplace_back(&icon);
    card.grayscalingImages.emplace_back(&background);
    card.informativeHelperIcon = ui.Picture(ui.Rect("HelperIcon", &root, {110, 130}, {50, 50}), "", false);
    card.currentUpgradeLevelText = ui.Label("Level", root, {-90, -40}, {130, 40}, "");
    engine::SceneObject& power = ui.Box("Power", root, {70, -40}, {160, 40});
    card.powerContainer = power;
    card.powerText = ui.Label("PowerText", power, {}, {160, 40}, "");
    engine::RectTransform& equippedRect = ui.Rect("Equipped", &root, {0, -82}, {300, 40});
    card.equippedBackgroundImage = ui.Picture(equippedRect, config.defaultCardEquippedBackground, false);
    ui.Label("Caption", equippedRect.Owner(), {}, {290, 40}, config.equipped.Resolve());
    card.equippedContainer = equippedRect.Owner();
    card.newMessageContainer = ui.Box("NewBadge", root, {135, 210}, {40, 40}, "badge_new");
    card.shineContainer = ui.Box("Shine", root, {}, TileSize, "card_shine");
    // The cover and its text are handed over separately, but the text is a child, so hiding the
    // cover hides both.
    engine::SceneObject& lockCover = ui.Box("LockCover", root, {}, TileSize, "card_lock_cover");
    card.disableContainerOnlyForRvTry = lockCover;
    card.disableContainerTextOnlyForRvTry = ui.Label("Text", lockCover, {0, 60}, {300, 50}, "");
    engine::SceneObject& timerTop = ui.Box("TimerTop", root, {0, 150}, {220, 40}, "timer_frame");
    card.countdownTimerTopContainer = timerTop;
    card.countDownTimerTopText = ui.Label("Text", timerTop, {}, {220, 40}, "");
    engine::SceneObject& timerBottom = ui.Box("TimerBottom", root, {0, -115}, {220, 40}, "timer_frame");
    card.countdownTimerBottomContainer = timerBottom;
    card.countDownTimerBottomText = ui.Label("Text", timerBottom, {}, {220, 40}, "");
    // Uses the same rectangle as TimerTop, so the two would overlap if shown at once; both start
    // hidden.
    engine::SceneObject& battles = ui.Box("BattleCountdown", root, {0, 150}, {220, 40}, "timer_frame");
    card.battleCountdownContainer = battles;
    card.battleCountDownText = ui.Label("Text", battles, {}, {220, 40}, "");
    engine::SceneObject& reward = ui.Box("RewardBox", root, {120, 120}, {80, 50}, "reward_box");
    card.rewardedCardsContainer = reward;
    card.rewardedCardsAmountText = ui.Label("Text", reward, {}, {80, 50}, "");
    engine::SceneObject& particle = ui.Box("UpgradeParticle", root, {}, {10, 10});
    card.upgradeParticle = particle.AddComponent<engine::ParticleSystem>();
    // Has the same centre and size as the button area built next. If one is moved, the other has
    // to follow.
    card.upgradeButtonPlaceHolder = ui.Box("Placeholder", root, {0, -170}, AreaSize);
    // Centred at -170 with a height of 100, the area ends at -220, 10 units above the tile's lower
    // edge at -230. A taller AreaSize needs a new centre here.
    CardUpgradeButton& area = BuildButtonArea(ui, root, {0, -170}, config);
    card.cardUpgradeButton = area;
    // Both handles are dereferenced unchecked. This relies on BuildButtonArea having set
    // purchaseButton and coinUpgradeButton, so these lines must stay after that call.
    card.cardPurchaseTutorialButton = area.purchaseButton.Get()->Owner();
    card.cardUpgradeTutorialButton = area.coinUpgradeButton.Get()->Owner();

    // Optional parts start hidden, so a fresh tile shows no badge, timer or lock before its state
    // is known. The button area isn't listed, because BuildButtonArea has already switched off its
    // versions; its root stays active.
    for (engine::SceneObject* hidden :
         {&power, &equippedRect.Owner(), card.newMessageContainer.Get(), &lockCover, &timerTop, &timerBottom,
          &battles, &reward, card.shineContainer.Get(), card.upgradeButtonPlaceHolder.Get()})
        hidden->SetActive(false);
}

// The row's parts are laid out by hand around the centre of an 800 wide root: the name on the
// left, the current value in the middle and one slot on the right for the next value or the MAX
// mark.
void BuildFeatureRow(engine::SceneObject& root) {
    ArmoryUi ui(root.GetScene());
    root.GetTransformAs<engine::RectTransform>().SetSizeDelta({800, 70});
    // The height is given both as the size and as the minimum for a layout group; change the two
    // 70s together.
    root.AddComponent<engine::LayoutElement>().SetMinHeight(70);
    ArmoryPopupUpgradeFeature& row = root.AddComponent<ArmoryPopupUpgradeFeature>();
    row.upgradeFeatureNameText = ui.Label("Name", root, {-220, 0}, {360, 60}, "");
    row.upgradeCurrentValueText = ui.Label("Current", root, {80, 0}, {160, 60}, "");
    engine::SceneObject& next = ui.Box("Next", root, {280, 0}, {200, 60});
    row.nextUpgradeValueContainer = next;
    ui.Label("Arrow", next, {-70, 0}, {40, 60}, ">");
    row.upgradeNextValueText = ui.Label("Value", next, {30, 0}, {140, 60}, "");
    // Takes the same rectangle as Next and is switched off below, so a row starts out as one that
    // still has a next value.
    engine::SceneObject& max = ui.Box("Max", root, {280, 0}, {200, 60});
    row.maxUpgradeValueContainer = max;
    ui.Label("Caption", max, {}, {200, 60}, "MAX");
    max.SetActive(false);
}

// A section of the page: its header (title and, for most, the counter) and the grid of tiles.
struct Section {
    // These pointers don't own anything; the objects belong to the scene. Switching root off hides
    // the header and the grid together.
    engine::SceneObject* root = nullptr;
    engine::SceneObject* grid = nullptr;
    // Stays null for a section built without a counter, which is the case for Bullets.
    engine::Text* counter = nullptr;
};

// A section starts with no height and grows with its tiles: the grid's fitter sizes the grid and
// the section's fitter adds the header and the spacing. With five tiles there are two rows, so the
// grid is 2 x 460 + 20 = 940 high and the section 80 + 10 + 940 = 1030.
Section BuildSection(ArmoryUi& ui, engine::SceneObject& content, const std::string& name,
                     const std::string& title, bool withCounter) {
    Section section;
    engine::RectTransform& rect = ui.Rect(name, &content, {}, {1040, 0});
    section.root = &rect.Owner();
    auto& layout = rect.Owner().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(10);
    // The layout only stacks its children. If it controlled their heights, it would compete with
    // the grid's own fitter below.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    rect.Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    engine::RectTransform& header = ui.Rect("Header", section.root, {}, {1040, 80});
    header.Owner().AddComponent<engine::LayoutElement>().SetMinHeight(80);
    ui.Label("Title", header.Owner(), {-200, 0}, {600, 70}, title);
    if (withCounter) section.counter = &ui.Label("Counter", header.Owner(), {400, 0}, {200, 70}, "");
    engine::RectTransform& grid = ui.Rect("Grid", section.root, {}, {1040, 0});
    auto& cells = grid.Owner().AddComponent<engine::GridLayoutGroup>();
    cells.SetCellSize(TileSize);
    cells.SetSpacing({20, 20});
    cells.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Three columns need 3 x 320 + 2 x 20 = 1000 units, which fits the section's width of 1040. A
    // fourth would not fit without smaller tiles.
    cells.SetConstraintCount(3);
    grid.Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    section.grid = &grid.Owner();
    return section;
}

// Joins the lists in the order given and keeps the first occurrence of an id: {a, b} and {b, c}
// give a, b, c. Build uses it so that a card named in several sets gets a single tile, at the
// place of its earliest mention. The linear search suits the short lists of a config.
std::vector<std::string> Union(std::initializer_list<const std::vector<std::string>*> sets) {
    std::vector<std::string> ids;
    for (const auto* set : sets)
        for (const std::string& id : *set)
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    return ids;
}

engine::Text* CounterText(const Section& section) {
    return section.counter;
}

} // namespace

// Config

engine::Result<ArmorySceneConfig> ArmorySceneConfig::FromJson(const engine::Json& json) {
    using R = engine::Result<ArmorySceneConfig>;
    // Anything but an object is refused before the fields are read, so the message names the real
    // problem and not a list of field errors.
    if (!json.is_object()) return R::Fail(engine::Str("Armory scene values ", AssetName, ": not an object"));
    ArmorySceneConfig config;
    // The problems of all fields are collected and reported in a single message, so a broken asset
    // can be corrected in one pass.
    const engine::JsonProblems problems = engine::ApplyJson(json, config);
    if (!problems.empty())
        return R::Fail(engine::Str("Armory scene values ", AssetName, ":") + engine::Describe(problems));
    // A colour is a plain list of floats, so its length has to be checked separately: [1, 0, 0]
    // would parse but leave ColorOf reading past the end. The message carries the field's name. A
    // new colour field belongs in this list too.
    for (const auto& [name, colour] : {std::pair<const char*, const std::vector<float>*>{
                                           "notEnoughCardsColor", &config.notEnoughCardsColor},
                                       {"fullCardsColor", &config.fullCardsColor},
                                       {"lockedCardIconColor", &config.lockedCardIconColor}})
        if (colour->size() != 4)
            return R::Fail(
                engine::Str("Armory scene values ", AssetName, ": ", name, ": not a list of 4 numbers"));
    // This is the one set that must have an entry. An empty list in another set passes and only
    // means fewer tiles.
    if (config.newGunsSet1.empty())
        return R::Fail(engine::Str("Armory scene values ", AssetName, ": newGunsSet1: no gun card"));
    return config;
}

// A failure to read the asset is passed on with its own message; only a loaded document reaches
// the checks of FromJson.
engine::Result<ArmorySceneConfig> ArmorySceneConfig::Load() {
    auto json = engine::Resources::LoadJson(AssetName);
    if (!json) return engine::Result<ArmorySceneConfig>::Fail(json.ErrorMessage());
    return FromJson(json.Value());
}

// Templates

void ArmoryScene::RegisterTemplates(engine::SceneManager& scenes, const ArmorySceneConfig& config) {
    // A template that is already registered is kept, so building a second time is harmless, but
    // the tiles then still use the config of the first registration. The lambda copies the config,
    // since it may run after the caller's object is gone.
    if (!scenes.HasTemplate(ArmoryCardController::TemplateName))
        scenes.RegisterTemplateWith<engine::RectTransform>(
            ArmoryCardController::TemplateName,
            [config](engine::SceneObject& root) { BuildCardTile(root, config); });
    // A feature row needs nothing from the config, so its builder captures nothing.
    if (!scenes.HasTemplate(ArmoryPopupUpgradeFeature::TemplateName))
        scenes.RegisterTemplateWith<engine::RectTransform>(
            ArmoryPopupUpgradeFeature::TemplateName,
            [](engine::SceneObject& root) { BuildFeatureRow(root); });
    SkinsScene::RegisterTemplates(scenes);
}

engine::Result<std::vector<std::shared_ptr<const CardConfig>>>
ArmoryScene::LoadCards(const ArmorySceneConfig& config) {
    using R = engine::Result<std::vector<std::shared_ptr<const CardConfig>>>;
    // Ties each set to the kind its cards must have, with the field's name for the error message.
    // The specialGunCards sets hold cards of the missile kind. A set added to the config needs a
    // row here, or its cards are never loaded and Build finds no data for their tiles.
    const struct {
        const char* name;
        const std::vector<std::string>* ids;
        CardType kind;
    } sets[] = {{"gunStandardCards", &config.gunStandardCards, CardType::gun},
                {"newGunsSet1", &config.newGunsSet1, CardType::gun},
                {"newGunsSet2", &config.newGunsSet2, CardType::gun},
                {"specialGunCardsStandard", &config.specialGunCardsStandard, CardType::missile},
                {"specialGunCardsNewWeapons1", &config.specialGunCardsNewWeapons1, CardType::missile},
                {"specialGunCardsNewWeapons2", &config.specialGunCardsNewWeapons2, CardType::missile},
                {"bulletCards", &config.bulletCards, CardType::bullet},
                {"droneCards", &config.droneCards, CardType::drone},
                {"helperCards", &config.helperCards, CardType::helper}};
    std::vector<std::shared_ptr<const CardConfig>> cards;
    for (const auto& set : sets)
        for (const std::string& id : *set.ids) {
            // A card may appear in several sets; it is loaded at the first mention and reused
            // afterwards, so the result holds one entry for each id.
            auto found =
                std::find_if(cards.begin(), cards.end(), [&](const auto& c) { return c->cardID == id; });
            if (found == cards.end()) {
                auto loaded = CardConfig::Load(id);
                if (!loaded) return R::Fail(loaded.ErrorMessage());
                cards.push_back(std::move(loaded).Value());
                // push_back may move the vector's storage and invalidate iterators, so found is
                // set again to the new last element before it is used below.
                found = cards.end() - 1;
            }
            // Checked for reused cards as well as new ones. An id listed in both gunStandardCards
            // and bulletCards loads once as a gun, passes the first set and fails at the second,
            // with that set and the card's real kind in the message.
            if ((*found)->cardType != set.kind)
                return R::Fail(engine::Str("Armory scene values ", ArmorySceneConfig::AssetName, ": ",
                                           set.name, ": '", id, "' is a ", CardTypeName((*found)->cardType),
                                           " card"));
        }
    return cards;
}

// The scene

ArmoryManager& ArmoryScene::Build(engine::Scene& scene, const Parents& parents) {
    // Convenience form that reads the values from the asset. The caller gets an exception, not a
    // Result, because there is no armory to return without them.
    auto config = ArmorySceneConfig::Load();
    if (!config) throw InspectorInitializationException(config.ErrorMessage());
    return Build(scene, parents, config.Value());
}

ArmoryManager& ArmoryScene::Build(engine::Scene& scene, const Parents& parents,
                                  const ArmorySceneConfig& config) {
    // The canvas and the armory page are required. The home page and the footer button are
    // optional and are tested where they are used.
    if (parents.canvas == nullptr || parents.armoryPage == nullptr)
        throw InspectorInitializationException("Armory: no canvas or armory page to build on");
    // Loading comes before any spawning, so a missing or misplaced card stops the build with the
    // scene still untouched.
    auto cards = LoadCards(config);
    if (!cards) throw InspectorInitializationException(cards.ErrorMessage());
    engine::SceneManager& scenes = engine::SceneManager::Current();
    RegisterTemplates(scenes, config);
    ArmoryUi ui(scene);

    // The manager first: the widgets look for it when they wake.
    ArmoryManager& manager = scene.Spawn<ArmoryManager>("ArmoryManager");
    // Prices and amounts are copied into the manager, so it doesn't need the config after the
    // build.
    manager.missilePurchaseCost = config.missilePurchaseCost;
    manager.missilesBuyAmount = config.missilesBuyAmount;
    manager.missilesRVAmount = config.missilesRVAmount;
    manager.defaultMissilesAmount = config.defaultMissilesAmount;

    // The page.
    engine::SceneObject& page = *parents.armoryPage;
    // The page object is the caller's; the build only adds its component and the children below
    // it.
    ArmoryPageUI& pageUi = page.AddComponent<ArmoryPageUI>();
    manager.armoryPageUI = pageUi;
    if (parents.armoryFooterButton != nullptr)
        pageUi.armoryPageFooterBtn = Handle<UI_footerPageBtn>(parents.armoryFooterButton);
    const struct {
        const char* name;
        CurrencyType type;
        float x;
        const char* icon;
    } blocks[] = {{"CoinsBlock", CurrencyType::Coin, -300, "icon_coin"},
                  {"GoldsBlock", CurrencyType::GoldBar, 300, "icon_gold_bar"}};
    // The last statement of the loop picks the page's field by currency, with everything but Coin
    // going to goldsBlock. A third currency would need that choice extended, or it would overwrite
    // the gold block's handle.
    for (const auto& b : blocks) {
        engine::RectTransform& blockRect = ui.Rect(b.name, &page, {b.x, 880}, {360, 80});
        CurrencyAmountBlock& block = blockRect.Owner().AddComponent<CurrencyAmountBlock>();
        block.currencyType = b.type;
        engine::RectTransform& icon = ui.Rect("Icon", &blockRect.Owner(), {-140, 0}, {70, 70});
        ui.Picture(icon, b.icon, false);
        block.currencyIcon = Handle<engine::Transform>(&icon);
        block.amountText = ui.Label("Amount", blockRect.Owner(), {40, 0}, {240, 70}, "");
        (b.type == CurrencyType::Coin ? pageUi.coinsBlock : pageUi.goldsBlock) = block;
    }

    engine::RectTransform& scrollRect = ui.Rect("Scroll", &page, {0, -30}, {1080, 1460});
    engine::ScrollRect& scroll = scrollRect.Owner().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::RectTransform& viewport = ui.FullScreen("Viewport", &scrollRect.Owner());
    engine::RectTransform& content = ui.Rect("Content", &viewport.Owner(), {}, {1080, 0});
    // Anchored to the viewport's top edge and stretched across its width, with the pivot at the
    // top, so the content grows downwards as tiles are added and its top stays put. The size and
    // position are set after the anchors because they are relative to them: a zero width means
    // exactly as wide as the viewport.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    auto& contentLayout = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    contentLayout.SetSpacing(30);
    // As in the sections, the heights come from the children's own fitters, so this layout only
    // places them one below another.
    contentLayout.SetChildControlHeight(false);
    contentLayout.SetChildForceExpandHeight(false);
    contentLayout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    content.Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    pageUi.pageScrollRect = scroll;

    // The order of these calls is the order of the sections from top to bottom, as the content's
    // layout follows the order of its children.
    const Section systems = BuildSection(ui, content.Owner(), "Systems", config.systemsTitle.Resolve(), true);
    const Section missiles =
        BuildSection(ui, content.Owner(), "Missiles", config.missilesTitle.Resolve(), true);
    const Section bullets =
        BuildSection(ui, content.Owner(), "Bullets", config.bulletsTitle.Resolve(), false);
    const Section drones = BuildSection(ui, content.Owner(), "Drones", config.dronesTitle.Resolve(), true);
    const Section helpers = BuildSection(ui, content.Owner(), "Helpers", config.helpersTitle.Resolve(), true);
    // Bullets is left out here because it was built without a counter.
    pageUi.systemsUnlockedAmount = CounterText(systems);
    pageUi.missilesUnlockedAmount = CounterText(missiles);
    pageUi.dronesUnlockedAmount = CounterText(drones);
    pageUi.helpersUnlockedAmount = CounterText(helpers);
    pageUi.missilesContainer = *missiles.root;
    pageUi.dronesContainer = *drones.root;
    pageUi.helpersContainer = *helpers.root;
    pageUi.bulletsContainer = *bullets.root;
    // The bullet section is on the page only while bullet cards are shown.
    bullets.root->SetActive(Brevanta::Armory::ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt == 0);
    // The inner groups go in before the outer ones: grid, then its section, and the whole content
    // last. A section's height depends on its grid and the content's height on its sections, so
    // recalculating in this order works with sizes that are already up to date.
    for (const Section* section : {&systems, &missiles, &bullets, &drones, &helpers}) {
        pageUi.recalculationLayoutGroups.emplace_back(section->grid->GetComponent<engine::GridLayoutGroup>());
        pageUi.recalculationLayoutGroups.emplace_back(
            section->root->GetComponent<engine::VerticalLayoutGroup>());
    }
    pageUi.recalculationLayoutGroups.emplace_back(&contentLayout);

    // The tiles, each once, in the section of its kind.
    std::map<std::string, Handle<ArmoryCardController>> tiles;
    // Creates one tile for each id under the section's grid and records it in tiles by id. The ids
    // must be free of duplicates, which Union ensures; a repeated id would create a second tile
    // and replace the first one's entry in the map.
    const auto makeTiles = [&](const std::vector<std::string>& ids, const Section& section) {
        for (const std::string& id : ids) {
            engine::SceneObject& tile = scenes.Instantiate(ArmoryCardController::TemplateName, section.grid);
            tile.SetName("Card_" + id);
            ArmoryCardController* card = tile.GetComponent<ArmoryCardController>();
            // The result is dereferenced without comparing it to end. That holds because LoadCards
            // went through the same nine sets and failed if one of their cards couldn't be loaded.
            const auto config_ = std::find_if(cards.Value().begin(), cards.Value().end(),
                                              [&](const auto& c) { return c->cardID == id; });
            card->cardConfig = *config_;
            tiles[id] = Handle<ArmoryCardController>(card);
        }
    };
    // The active sets first, so the page shows them in their order.
    makeTiles(Union({&config.newGunsSet1, &config.gunStandardCards, &config.newGunsSet2}), systems);
    // Here the set that comes first in the config's naming, the standard one, is deliberately
    // second: a missile in both specialGunCardsStandard and specialGunCardsNewWeapons1 appears at
    // its place in the latter.
    makeTiles(Union({&config.specialGunCardsNewWeapons1, &config.specialGunCardsStandard,
                     &config.specialGunCardsNewWeapons2}),
              missiles);
    makeTiles(Union({&config.bulletCards}), bullets);
    makeTiles(Union({&config.droneCards}), drones);
    makeTiles(Union({&config.helperCards}), helpers);
    // Turns a set of ids into handles to the existing tiles, in the set's own order. A card in two
    // sets yields two handles to the same tile, so a change made through one list is seen through
    // the other. All nine sets have passed through makeTiles, so at finds each id; a set left out
    // there would make it throw.
    const auto listOf = [&](const std::vector<std::string>& ids) {
        ArmoryManager::CardList list;
        for (const std::string& id : ids)
            list.push_back(tiles.at(id));
        return list;
    };
    manager.gunStandardCards = listOf(config.gunStandardCards);
    manager.newGunsSet1 = listOf(config.newGunsSet1);
    manager.newGunsSet2 = listOf(config.newGunsSet2);
    manager.specialGunCardsStandard = listOf(config.specialGunCardsStandard);
    manager.specialGunCardsNewWeapons1 = listOf(config.specialGunCardsNewWeapons1);
    manager.specialGunCardsNewWeapons2 = listOf(config.specialGunCardsNewWeapons2);
    manager.bulletCards = listOf(config.bulletCards);
    manager.droneCards = listOf(config.droneCards);
    manager.helperCards = listOf(config.helperCards);

    // The card popup, over the pages.
    engine::RectTransform& popupRect = ui.FullScreen("ArmoryCardPopup", parents.canvas);
    // The popup's component sits on this full-screen root, while its visible content goes into the
    // panel below.
    engine::SceneObject& popupRoot = popupRect.Owner();
    ArmoryCardPopup& popup = popupRoot.AddComponent<ArmoryCardPopup>();
    manager.armoryCardPopup = popup;
    popup.lockedCardIconColor = ColorOf(config.lockedCardIconColor);
    // The dimming picture is a sibling of the panel, not its parent, so moving or scaling
    // popupContainer leaves the dimmed screen in place.
    popup.dimedBackground = ui.Picture(ui.FullScreen("Dim", &popupRoot), "", true);
    engine::RectTransform& panel = ui.Rect("Panel", &popupRoot, {}, {900, 1500});
    ui.Picture(panel, "popup_panel", true);
    popup.popupContainer = panel;
    engine::SceneObject& p = panel.Owner();
    popup.titleText = ui.Label("Title", p, {0, 660}, {800, 80}, "");
    popup.currentUpgradeLevelText = ui.Label("Level", p, {0, 590}, {400, 50}, "");
    popup.iconImg = ui.Picture(ui.Rect("Icon", &p, {0, 420}, {500, 280}), "", false);
    popup.informativeHelperIcon = ui.Picture(ui.Rect("HelperIcon", &p, {260, 520}, {70, 70}), "", false);
    popup.descriptionText = ui.Label("Description", p, {0, 230}, {820, 110}, "");
    engine::SceneObject& popupPower = ui.Box("Power", p, {0, 160}, {300, 50});
    popup.powerContainer = popupPower;
    popup.powerText = ui.Label("PowerText", popupPower, {}, {300, 50}, "");
    engine::RectTransform& features = ui.Rect("Features", &p, {0, -60}, {820, 320});
    auto& featureLayout = features.Owner().AddComponent<engine::VerticalLayoutGroup>();
    featureLayout.SetSpacing(8);
    featureLayout.SetChildControlHeight(false);
    featureLayout.SetChildForceExpandHeight(false);
    // The height of the feature list follows its rows, so the popup needs a handle to this fitter
    // as well as to the container the rows are added to.
    popup.featuresContentSizeFitter = features.Owner().AddComponent<engine::ContentSizeFitter>();
    popup.upgradeFeaturesContainer = features;
    popup.equipButton =
        ui.CaptionButton("EquipButton", p, {-220, -520}, {360, 110}, "button_green", config.equip.Resolve(),
                         Call(popup, &ArmoryCardPopup::OnEquipBtnClick))
            .Owner();
    // Lies exactly over EquipButton: the two share one slot, and only one of them should be active
    // at a time.
    engine::SceneObject& equippedMark = ui.Box("EquippedMark", p, {-220, -520}, {360, 110}, "button_grey");
    ui.Label("Caption", equippedMark, {}, {340, 60}, config.equipped.Resolve());
    popup.equippedButton = equippedMark;
    // The popup gets its own button area from the same builder as the tiles. It is a separate
    // component with its own state, so updating a tile's area doesn't update this one.
    popup.cardUpgradeButton = BuildButtonArea(ui, p, {220, -520}, config);
    // Closing goes through the manager and not straight to the popup. The handle gives the same
    // protection as Call: a click after the manager is gone does nothing.
    const Handle<ArmoryManager> managerHandle(&manager);
    ui.CaptionButton("PopupCloseButton", p, {380, 690}, {110, 110}, "button_close", config.close.Resolve(),
                     [managerHandle] {
                         if (ArmoryManager* m = managerHandle.Get()) m->CloseCardPopup();
                     });
    engine::SceneObject& skins = ui.Box("Skins", p, {0, -660}, {820, 120});
    WeaponSkinGridView& grid = skins.AddComponent<WeaponSkinGridView>();
    popup.weaponSkinGridView = grid;
    engine::RectTransform& skinsContent = ui.Rect("Content", &skins, {}, {820, 120});
    auto& skinsRow = skinsContent.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    skinsRow.SetSpacing(10);
    // The row of skins is a child of the grid view's object, so new entries belong under content,
    // where the horizontal layout spaces them.
    grid.content = skinsContent;
    popup.skinsLockContainer = ui.Box("SkinsLock", skins, {}, {820, 120}, "skins_lock");
    // The skins strip starts hidden together with its lock, which is a child of it.
    skins.SetActive(false);
    // Switched off only after the fields are filled in and the children built, so the popup stays
    // out of sight until it is opened.
    popupRoot.SetActive(false);
    SkinsScene::BuildPopup(*parents.canvas);

    // The unlock reveal: built active, it hides itself on its first frame.
    engine::RectTransform& revealRect = ui.FullScreen("ArmoryCardUnlockedView", parents.canvas);
    engine::SceneObject& r = revealRect.Owner();
    // The group is on the reveal's root, so its alpha fades the background, texts and buttons as
    // one.
    auto& revealGroup = r.AddComponent<engine::CanvasGroup>();
    ArmoryCardUnlockedView& reveal = r.AddComponent<ArmoryCardUnlockedView>();
    reveal.canvasGroup = revealGroup;
    manager.armoryCardUnlockedView = reveal;
    reveal.background = ui.Picture(ui.FullScreen("Background", &r), "", true);
    reveal.unlockedText = ui.Label("UnlockedText", r, {0, 640}, {900, 120}, config.unlocked.Resolve());
    reveal.newCardName = ui.Label("NewCardName", r, {0, 480}, {900, 100}, "");
    engine::RectTransform& line = ui.Rect("MiddleLine", &r, {0, 1072}, {1080, 12});
    ui.Picture(line, "reveal_line", false);
    reveal.middleLine = line;
    // As large as a tile, so a card can be placed in it without scaling.
    reveal.cardContainer = ui.Rect("CardContainer", &r, {0, 60}, TileSize);
    // Shares its centre with the card container, so a card and a skin picture take the same place
    // in the reveal. The picture hangs inside its own container and can be hidden with it.
    engine::SceneObject& skinPicture = ui.Box("SkinImageContainer", r, {0, 60}, {400, 300});
    reveal.skinIMGContainer = skinPicture;
    reveal.skinIMG = ui.Picture(ui.Rect("SkinImage", &skinPicture, {}, {400, 300}), "", false);
    engine::RectTransform& great = ui.Rect("GreatText", &r, {0, -360}, {600, 100});
    ui.Label("Text", great.Owner(), {}, {600, 100}, config.great.Resolve());
    // The handle is to the surrounding rectangle and the text is its child, so moving or scaling
    // greatText carries the label along.
    reveal.greatText = great;
    reveal.callToActionTEXT = ui.Label("CallToAction", r, {0, -460}, {700, 70}, "");
    reveal.sparkleParticle = ui.Box("Sparkle", r, {0, 60}, {1, 1}).AddComponent<engine::ParticleSystem>();
    reveal.closeButton = ui.CaptionButton("RevealContinueButton", r, {0, -620}, {500, 130}, "button_green",
                                          config.continueCaption.Resolve(),
                                          Call(reveal, &ArmoryCardUnlockedView::OnContinueBtnClick))
                             .Owner();
    // The second button lies below the continue button: that one spans -555 to -685 and this one
    // -715 to -845, leaving a gap of 30.
    reveal.checkNowButon =
        ui.CaptionButton("CheckNowButton", r, {0, -780}, {500, 130}, "button_blue", config.checkNow.Resolve(),
                         Call(reveal, &ArmoryCardUnlockedView::OnCheckNowButtonClicked))
            .Owner();

    // The home screen's free-trial offer.
    if (parents.homePage != nullptr) {
        // Without a home page the offer is simply not built, and the armory works without it.
        engine::RectTransform& widgetRect =
            ui.Rect("TryGunWidget", parents.homePage, {360, -420}, {300, 420});
        TryGunMenuController& widget = widgetRect.Owner().AddComponent<TryGunMenuController>();
        engine::RectTransform& view = ui.Rect("View", &widgetRect.Owner(), {}, {300, 420});
        // The controller stays on the outer object and only the inner view is handed over for
        // showing and hiding. Hiding the view leaves the controller's object active.
        widget.viewContainer = view;
        engine::RectTransform& preview = ui.Rect("PreviewCard", &view.Owner(), {0, 40}, TileSize);
        // Scaling the container shrinks whatever card is put into it: 320 x 460 becomes 192 x 276,
        // which fits the 300 x 420 view. Centred at 40 it spans 178 down to -98, clear of the try
        // button, whose top edge is at -125.
        preview.SetLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
        widget.previewCardContainer = preview;
        ui.CaptionButton("TryButton", view.Owner(), {0, -170}, {260, 90}, "button_video",
                         config.tryIt.Resolve(),
                         Call(widget, &TryGunMenuController::OnTryGunWithRVButtonClicked));
    }
    return manager;
}
