/*
 * Builds the progression part of the main scene in code: the managers, the battle end screen, the
 * mission map page and the template of a destroyed-enemy line. Positions and sizes are mostly
 * fixed here, while captions, sprites and map values come from a Layout that the scene asset
 * fills. The builders create objects and store them in the handles of the view components, which
 * show and hide them later. BuildManagers has to run before BuildMapPage, which looks the map
 * manager up in the scene. Check tests the authored values without building any objects.
 */
#include "game/progression/ProgressionMainScene.h"

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/armory/skills/DiamondCollectAnimation.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/base/SceneAsset.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/buttons/ButtonBinding.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/progression/ActorManager.h"
#include "game/progression/DailyRewardsManager.h"
#include "game/progression/LeaderboardManager.h"
#include "game/progression/RewardManager.h"
#include "game/progression/ShopManager.h"
#include "game/progression/endscreen/BattleRecordTally.h"
#include "game/progression/endscreen/DestroyedEnemyMessage.h"
#include "game/progression/endscreen/GunUnlockProgress.h"
#include "game/progression/endscreen/MultiplierUI.h"
#include "game/progression/endscreen/OldBattleEndView.h"
#include "game/progression/map/BattleStartButton.h"
#include "game/progression/map/LevelButtonController.h"
#include "game/progression/map/MapManager.h"
#include "game/progression/map/MapPageController.h"
#include "game/progression/map/MapPageUI.h"
#include "game/progression/map/path/LineSplineController.h"
#include "game/progression/map/path/PathLineRenderer.h"
#include "game/progression/map/path/SplineCreator.h"
#include "game/progression/ranks/RankManager.h"
#include "game/progression/ranks/RankUIController.h"

namespace {

using engine::Handle;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

using EndScreenValues = ProgressionMainScene::Layout::EndScreen;
using MapValues = ProgressionMainScene::Layout::MissionMap;

// Adds short forms for this scene's widgets to UiBuilder. The using line for Label is needed
// because the overload declared below would otherwise hide the inherited ones.
class Ui : public UiBuilder {
public:
    using UiBuilder::Label;
    using UiBuilder::UiBuilder;

    // Returns the scene object instead of its rect, since callers mostly use it as a parent or put
    // components on it.
    SceneObject& Object(const std::string& name, SceneObject& parent, Vector2 center, Vector2 size) {
        return Rect(name, &parent, center, size).Owner();
    }
    // For parts that a view or controller switches on later, so nothing shows before it is filled.
    SceneObject& Hidden(const std::string& name, SceneObject& parent, Vector2 center, Vector2 size) {
        SceneObject& object = Object(name, parent, center, size);
        object.SetActive(false);
        return object;
    }
    // A label of a plain text (a number, or empty until the view fills it).
    engine::Text& Label(const std::string& name, SceneObject& parent, Vector2 center, Vector2 size,
                        const std::string& plain) {
        // Passing an AuthoredText selects the inherited overload; passing the string on would make
        // this function call itself.
        return Label(name, parent, center, size, AuthoredText{{}, plain});
    }
    engine::Image& Icon(const std::string& name, SceneObject& parent, Vector2 center, Vector2 size,
                        const std::string& sprite) {
        return Picture(Rect(name, &parent, center, size), sprite, false);
    }
    // A display-only bar from 0 to 1 with its fill.
    engine::Slider& Bar(const std::string& name, SceneObject& parent, Vector2 center, Vector2 size,
                        const std::string& fill) {
        RectTransform& rect = Rect(name, &parent, center, size);
        engine::Slider& slider = rect.Owner().AddComponent<engine::Slider>();
        // Keeps the player from dragging the bar, which only displays a value.
        slider.SetInteractable(false);
        RectTransform& fillRect = FullScreen("Fill", &rect.Owner());
        Picture(fillRect, fill, false);
        // The slider drives this rect, so the fill must exist before it is handed over. It starts
        // out stretched over the whole bar.
        slider.SetFillRect(&fillRect);
        return slider;
    }
    engine::Button& ActionButton(const std::string& name, SceneObject& parent, Vector2 center, Vector2 size,
                                 const AuthoredText& caption, std::function<void()> action) {
        engine::Button& button = MakeButton(name, parent, center, size, "button_green");
        // A caption with neither term nor text adds no label at all, which the map's level buttons
        // use. Otherwise the label keeps 10 units free on each side: a 520 by 150 button gets a
        // 500 by 130 caption.
        if (!caption.term.empty() || !caption.text.empty())
            Label("Caption", button.Owner(), {}, {size.x - 20.0f, size.y - 20.0f}, caption);
        ButtonBinding::Bind(button, std::move(action));
        return button;
    }
};

// Runs `call` on the view while it lives.
template <class T> std::function<void()> On(T& target, void (T::*call)()) {
    // The callback holds a handle and not the reference, because a button may outlive the view it
    // calls. A press after the view is gone finds null and does nothing.
    const Handle<T> handle(&target);
    return [handle, call] {
        if (T* t = handle.Get()) (t->*call)();
    };
}

// One reward row: icon, amount, and the multiply mark (hidden) with its factor text.
struct RewardRow {
    // These pointers are for use during the build. Callers copy what they need into the view's
    // handles and let the struct go.
    SceneObject* row = nullptr;
    engine::Text* amount = nullptr;
    SceneObject* mark = nullptr;
    engine::Text* markText = nullptr;
};

// Builds a row that is itself visible, with its multiply mark hidden. Callers that want the whole
// row hidden switch it off themselves, as BuildDefenceResults does for gold, loot, diamonds and
// stars.
RewardRow BuildRewardRow(Ui& ui, SceneObject& parent, const std::string& name, Vector2 center,
                         const std::string& icon) {
    RewardRow row;
    row.row = &ui.Object(name, parent, center, {180, 200});
    ui.Icon("Icon", *row.row, {0, 50}, {90, 90}, icon);
    // The amount starts at 0, so a row that is visible from the start never shows an empty figure.
    row.amount = &ui.Label("AmountText", *row.row, {0, -30}, {180, 60}, "0");
    row.mark = &ui.Hidden("MultiplyMark", *row.row, {60, 90}, {90, 50});
    // The factor text sits inside the mark, so switching the mark on or off takes the text with
    // it.
    row.markText = &ui.Label("Factor", *row.mark, {}, {90, 50}, "");
    return row;
}

// Shared by the defence results and the map page. It builds the badge, texts and bar, but not the
// rank-up overlay, which BuildRankUnlockView attaches to the same controller afterwards.
RankUIController& BuildRankWidget(Ui& ui, SceneObject& parent, Vector2 center,
                                  const EndScreenValues& values) {
    SceneObject& root = ui.Object("RankWidget", parent, center, {900, 160});
    RankUIController& rank = root.AddComponent<RankUIController>();
    engine::Image& badge = ui.Icon("Badge", root, {-360, 0}, {240, 240}, "");
    // The badge is laid out at 240 units and scaled by half, so it appears 120 units wide.
    // Changing only the size or only the scale changes what is seen.
    badge.GetTransform().SetLocalScale(engine::Vector3::One() * 0.5f);
    rank.rankImage = badge;
    rank.currentRankLvlText = ui.Label("RankLevel", root, {-120, 40}, {300, 60}, "");
    rank.currentRankPointsText = ui.Label("RankPoints", root, {250, 40}, {300, 60}, "");
    rank.rankPointsSlider = ui.Bar("RankBar", root, {60, -30}, {600, 40}, values.rankBarFill);
    // The group sits on the widget's root, so fading it fades the badge and both texts along with
    // the bar.
    rank.rankSliderContainerGroup = root.AddComponent<engine::CanvasGroup>();
    return rank;
}

// The overlay of a widget's rank-up, over everything of its screen.
void BuildRankUnlockView(Ui& ui, SceneObject& screen, RankUIController& rank, const EndScreenValues& values) {
    // The overlay is a child of the screen and not of the widget, so it can cover the whole
    // screen. BuildEndScreen finds it again by this name, so both places must be changed together.
    RectTransform& overlayRect = ui.FullScreen("RankUnlockView", &screen);
    ui.Picture(overlayRect, "rank_unlock_backdrop", true);
    engine::CanvasGroup& overlay = overlayRect.Owner().AddComponent<engine::CanvasGroup>();
    ui.Label("Title", overlayRect.Owner(), {0, 420}, {900, 120}, values.rankUp);
    rank.rankUnlockView = overlay;
    // Marks a 400 by 400 place for the badge and has no picture of its own.
    rank.rankUnlockPlaceholder = ui.Rect("BadgePlaceholder", &overlayRect.Owner(), {0, 100}, {400, 400});
    // Hidden only after its children are in place; the controller reaches it through the handles
    // stored above.
    overlayRect.Owner().SetActive(false);
}

// Builds the widget with both icon backgrounds at the same spot. Only the normal one starts
// active, and the gun icon is added after them so that it is drawn on top.
GunUnlockProgress& BuildGunUnlockProgress(Ui& ui, SceneObject& parent, Vector2 center,
                                          const EndScreenValues& values) {
    SceneObject& root = ui.Object("GunUnlockProgress", parent, center, {800, 140});
    GunUnlockProgress& progress = root.AddComponent<GunUnlockProgress>();
    SceneObject& normal =
        ui.Icon("IconNormalBg", root, {-320, 0}, {130, 130}, values.gunIconNormalBackground).Owner();
    SceneObject& unlocked =
        ui.Icon("IconUnlockedBg", root, {-320, 0}, {130, 130}, values.gunIconUnlockedBackground).Owner();
    unlocked.SetActive(false);
    progress.iconNormalBg = normal;
    progress.iconUnlockedBg = unlocked;
    progress.gunIcon = ui.Icon("GunIcon", root, {-320, 0}, {110, 110}, "");
    progress.gunTitle = ui.Label("GunTitle", root, {60, 40}, {500, 50}, "");
    progress.slider = ui.Bar("Progress", root, {20, -20}, {460, 30}, values.rankBarFill);
    progress.progressPercent = ui.Label("Percent", root, {330, -20}, {120, 50}, "0");
    // Hidden until a battle start prepares it.
    root.SetActive(false);
    return progress;
}

MultiplierUI& BuildMultiplier(Ui& ui, SceneObject& parent, const EndScreenValues& values, SceneAsset& asset) {
    SceneObject& root = ui.Object("Multiplier", parent, {0, -560}, {900, 480});
    MultiplierUI& multiplier = root.AddComponent<MultiplierUI>();
    // The authored values must be in the component before the rects are made, because the wrapper
    // and button heights below are read from it. Applied later, the rects would be built with the
    // defaults.
    asset.Apply(multiplier);

    // The ordinary and the slider wrapper share the same centre, as two alternative forms of the
    // multiplier. Neither is hidden here, so the choice between them is left to the component.
    RectTransform& ordinary = ui.Rect("OrdinaryWrapper", &root, {0, 0}, {900, 200});
    multiplier.ordinaryMultiplierWrapperRect = ordinary;
    engine::Button& x2 =
        ui.ActionButton("MultiplyX2Button", ordinary.Owner(), {0, 0}, {520, 150}, values.multiplyX2,
                        On(multiplier, &MultiplierUI::OnMultiply2BtnClicked));
    multiplier.multiplyX2ButtonTransform = Handle<engine::Transform>(&x2.GetTransform());

    // The x part of the authored heights gives the starting height of the wrapper; the button
    // below takes its own starting height in the same way.
    RectTransform& slider =
        ui.Rect("SliderWrapper", &root, {0, 0}, {900, multiplier.multiplyWrapperHeights.x});
    multiplier.sliderMultiplierWrapperRect = slider;
    // The arrow hangs 80 units above the pivot and is 160 high, so its lower end lies at 80 - 80 =
    // 0, right on the pivot. Turning the pivot therefore swings the arrow around its foot.
    SceneObject& pivot = ui.Object("ArrowPivot", slider.Owner(), {0, 120}, {10, 10});
    ui.Icon("Arrow", pivot, {0, 80}, {40, 160}, values.arrow);
    multiplier.arrowPivot = Handle<engine::Transform>(&pivot.GetTransform());
    multiplier.multiplyFactorText = ui.Label("Factor", slider.Owner(), {0, 40}, {200, 60}, "");
    // The left column holds the amounts without the multiplier and the one built below it on the
    // right holds the multiplied ones. Both stack coins, gold and loot at 50, 0 and -50, so the
    // figures can be compared line by line.
    SceneObject& noMultiply = ui.Object("NoMultiply", slider.Owner(), {-250, -40}, {300, 160});
    multiplier.noMultiplyAmountText = ui.Label("Coins", noMultiply, {0, 50}, {300, 50}, "");
    // Gold and loot have a container of their own, so a row can be switched off with its text; the
    // coin text is placed directly in the column.
    SceneObject& noGold = ui.Object("GoldRow", noMultiply, {0, 0}, {300, 50});
    multiplier.noMultiplyGoldContainer = Handle<engine::Transform>(&noGold.GetTransform());
    multiplier.noMultiplyGoldAmountText = ui.Label("Gold", noGold, {}, {300, 50}, "");
    SceneObject& noLoot = ui.Object("LootRow", noMultiply, {0, -50}, {300, 50});
    multiplier.noMultiplyLootAmountContainer = noLoot;
    multiplier.NoMultiplyLootAmountText = ui.Label("Loot", noLoot, {}, {300, 50}, "");
    SceneObject& multiply = ui.Object("Multiply", slider.Owner(), {250, -40}, {300, 160});
    multiplier.multiplyAmountText = ui.Label("Coins", multiply, {0, 50}, {300, 50}, "");
    SceneObject& gold = ui.Object("GoldRow", multiply, {0, 0}, {300, 50});
    multiplier.multiplyGoldContainer = Handle<engine::Transform>(&gold.GetTransform());
    multiplier.multiplyGoldAmountText = ui.Label("Gold", gold, {}, {300, 50}, "");
    SceneObject& loot = ui.Object("LootRow", multiply, {0, -50}, {300, 50});
    multiplier.multiplyLootAmountContainer = loot;
    multiplier.multiplyLootAmountText = ui.Label("Loot", loot, {}, {300, 50}, "");
    engine::Button& press = ui.ActionButton("MultiplyButton", slider.Owner(), {0, -170},
                                            {520, multiplier.multiplyButtonHeights.x}, values.multiply,
                                            On(multiplier, &MultiplierUI::OnMultiplyBtnClick));
    // The button's rect is kept as well, which lets the component change its height.
    multiplier.multiplyButtonRect = press.Owner().GetTransformAs<RectTransform>();
    return multiplier;
}

// Fills the win screen's part for a defence battle: rank, destroyed units, gun progress, rewards,
// speedups and the flying diamonds. Everything hangs below one root in defenceGameplayModeViews,
// so it can be switched as a whole, except the rank-up overlay.
void BuildDefenceResults(Ui& ui, OldBattleEndView& view, SceneObject& win, const EndScreenValues& values) {
    SceneObject& defence = ui.FullScreen("DefenceResults", &win).Owner();
    view.defenceGameplayModeViews.emplace_back(&defence);
    RankUIController& rank = BuildRankWidget(ui, defence, {0, 560}, values);
    view.rankUIController = rank;
    // The overlay goes below the view's root instead of the defence root, so it is not limited to
    // this part of the screen.
    BuildRankUnlockView(ui, view.Owner(), rank, values);

    RectTransform& messages = ui.Rect("MessageLayout", &defence, {0, 260}, {800, 380});
    messages.Owner().AddComponent<engine::VerticalLayoutGroup>();
    view.winScreenMessageLayout = messages;
    RectTransform& destroyed = ui.Rect("DestroyedEnemies", &messages.Owner(), {}, {800, 380});
    engine::VerticalLayoutGroup& lines = destroyed.Owner().AddComponent<engine::VerticalLayoutGroup>();
    // With 4 units between lines of 44, eight lines take 8 * 44 + 7 * 4 = 380, exactly the height
    // of the container. A change to the template's line height or to this spacing alters how many
    // fit.
    lines.SetSpacing(4.0f);
    // The layout places the lines but leaves their size alone, so they keep the 800 by 44 set in
    // RegisterTemplates.
    lines.SetChildControlWidth(false);
    lines.SetChildControlHeight(false);
    view.destroyedEnemiesContainer = destroyed;
    // Only the name is stored here. The template behind it comes from RegisterTemplates and must
    // be registered before a line is created from it.
    view.destroyedEnemyMessageTemplate = DestroyedEnemyMessage::TemplateName;

    BuildGunUnlockProgress(ui, defence, {0, 0}, values);

    // Five rows of 180 stand 200 apart, from -400 to 400, which leaves gaps of 20 and fits the
    // 1000 wide strip with 10 to spare at each end.
    SceneObject& rewards = ui.Object("Rewards", defence, {0, -240}, {1000, 220});
    const RewardRow coin = BuildRewardRow(ui, rewards, "CoinRow", {-400, 0}, values.coinIcon);
    const RewardRow gold = BuildRewardRow(ui, rewards, "GoldRow", {-200, 0}, values.goldIcon);
    const RewardRow loot = BuildRewardRow(ui, rewards, "LootRow", {0, 0}, values.lootIcon);
    const RewardRow diamond = BuildRewardRow(ui, rewards, "DiamondRow", {200, 0}, values.diamondIcon);
    const RewardRow star = BuildRewardRow(ui, rewards, "StarRow", {400, 0}, values.starIcon);
    // The coin row's container is not handed to the view, unlike the other four, because that row
    // stays visible on this screen.
    view.coinAmountText = *coin.amount;
    view.coinRvMultiplyFactorContainer = *coin.mark;
    view.coinMultiplyFactorText = *coin.markText;
    view.goldAmountContainer = *gold.row;
    view.goldAmountText = *gold.amount;
    view.goldRvMultiplyFactorContainer = *gold.mark;
    view.goldMultiplyFactorText = *gold.markText;
    view.lootAmountContainer = *loot.row;
    view.lootAmountText = *loot.amount;
    view.lootRvMultiplyFactorContainer = *loot.mark;
    view.lootMultiplyFactorText = *loot.markText;
    view.earnedDiamondAmountContainer = *diamond.row;
    view.diamondAmountText = *diamond.amount;
    view.diamondRvMultiplyFactorContainer = *diamond.mark;
    view.diamondMultiplyFactorText = *diamond.markText;
    view.earnedStarAmountContainer = *star.row;
    view.starAmountText = *star.amount;
    view.starRvMultiplyFactorContainer = *star.mark;
    view.starMultiplyFactorText = *star.markText;
    // These rewards start hidden, and their containers in the view are what brings them back when
    // there is something to show.
    gold.row->SetActive(false);
    loot.row->SetActive(false);
    diamond.row->SetActive(false);
    star.row->SetActive(false);

    RectTransform& speedups = ui.Rect("SpeedupsRow", &defence, {0, -400}, {600, 110});
    view.earnedSpeedupsContainer = speedups;
    // Pairs each speedup box with the four view fields it fills, so one loop can build all three.
    // The entries point into the view and are written through in the loop.
    const struct {
        Handle<SceneObject>* box;
        Handle<engine::Text>* amount;
        Handle<SceneObject>* mark;
        Handle<engine::Text>* markText;
    } boxes[] = {
        {&view.earnedSpeedups1Container, &view.earnedSpeedups1AmountText,
         &view.earnedSpeedups1MultiplyFactorContainer, &view.earnedSpeedups1MultiplyFactorText},
        {&view.earnedSpeedups2Container, &view.earnedSpeedups2AmountText,
         &view.earnedSpeedups2MultiplyFactorContainer, &view.earnedSpeedups2MultiplyFactorText},
        {&view.earnedSpeedups3Container, &view.earnedSpeedups3AmountText,
         &view.earnedSpeedups3MultiplyFactorContainer, &view.earnedSpeedups3MultiplyFactorText},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        // The asset may list fewer icons than there are boxes; the test keeps the read inside the
        // list and gives the remaining boxes an empty name.
        const std::string icon = i < values.speedupIcons.size() ? values.speedupIcons[i] : std::string();
        // The index gives x positions of -200, 0 and 200 and the object names Speedup1 to
        // Speedup3.
        const RewardRow box = BuildRewardRow(ui, speedups.Owner(), "Speedup" + std::to_string(i + 1),
                                             {-200.0f + 200.0f * i, 0}, icon);
        *boxes[i].box = *box.row;
        *boxes[i].amount = *box.amount;
        *boxes[i].mark = *box.mark;
        *boxes[i].markText = *box.markText;
    }
    // The whole row is hidden while its boxes stay active, so the view needs to show the row as
    // well as decide on the single boxes.
    speedups.Owner().SetActive(false);

    // Stands at the centre of the diamond row, since the rewards strip is at (0, -240) and the row
    // is 200 to its right. If that row moves, this point has to move with it.
    SceneObject& flyIn = ui.Object("DiamondFlyIn", defence, {200, -240}, {10, 10});
    DiamondCollectAnimation& diamonds = flyIn.AddComponent<DiamondCollectAnimation>();
    // Both diamonds start 200 left of and 100 above the target point, hidden until the animation
    // uses them.
    RectTransform& diamond1 = ui.Rect("Diamond1", &flyIn, {-200, 100}, {70, 70});
    ui.Picture(diamond1, values.diamondIcon, false);
    diamond1.Owner().SetActive(false);
    RectTransform& diamond2 = ui.Rect("Diamond2", &flyIn, {-200, 100}, {70, 70});
    ui.Picture(diamond2, values.diamondIcon, false);
    diamond2.Owner().SetActive(false);
    diamonds.diamond1 = diamond1;
    diamonds.diamond2 = diamond2;
    view.diamondCollectAnimation = diamonds;
}

// The duel's titles and figures, shared by the win and the lose screen.
void BuildDuelFigures(Ui& ui, OldBattleEndView& view, const EndScreenValues& values) {
    // The figures hang below the view's root, since a child of the win screen would vanish with it
    // when the lose screen is shown.
    SceneObject& figures = ui.Object("DuelFigures", view.Owner(), {0, -330}, {900, 300});
    // The titles are placed relative to the figures: 1080 above a centre at -330 puts them at 750
    // on the screen. Moving the figures moves the titles too.
    SceneObject& victory =
        ui.Label("VictoryTitle", figures, {0, 1080}, {900, 120}, values.duelVictory).Owner();
    SceneObject& defeat = ui.Label("LoseTitle", figures, {0, 1080}, {900, 120}, values.duelDefeat).Owner();
    // Both titles share one position, so they start hidden and the view is to show one at a time.
    victory.SetActive(false);
    defeat.SetActive(false);
    view.duelVictoryTitle = victory;
    view.duelLoseTitle = defeat;
    const struct {
        const char* name;
        float x;
        // Held by value because the kills entry passes a literal instead of a string from the
        // layout.
        std::string icon;
        Handle<SceneObject>* container;
        Handle<engine::Text>* text;
    } parts[] = {
        {"Kills", -300, "", &view.playerKillsDoneContainerForDuel, &view.playerKillsDoneTextForDuel},
        {"Coins", 0, values.coinIcon, &view.playerCoinAmountContainerForDuel,
         &view.playerCoinAmountTextForDuel},
        {"Stars", 300, values.starIcon, &view.playerEarnedStarAmountContainerForDuel,
         &view.playerStarAmountTextForDuel},
    };
    for (const auto& part : parts) {
        SceneObject& container = ui.Hidden(part.name, figures, {part.x, 0}, {260, 200});
        // The part without an icon name gets the kills caption in the icon's place; coins and
        // stars get a picture.
        if (part.icon.empty())
            ui.Label("Caption", container, {0, 50}, {260, 60}, values.kills);
        else
            ui.Icon("Icon", container, {0, 50}, {90, 90}, part.icon);
        *part.container = container;
        *part.text = ui.Label("AmountText", container, {0, -40}, {260, 60}, "");
    }
    // Reads back the containers the loop has just stored. They are dereferenced without a test, so
    // this must stay after the loop and the table must keep both entries.
    SceneObject* coins = view.playerCoinAmountContainerForDuel.Get();
    SceneObject* stars = view.playerEarnedStarAmountContainerForDuel.Get();
    // Kills have no multiplier, so marks are added to coins and stars only.
    SceneObject& coinMark = ui.Hidden("MultiplyMark", *coins, {90, 80}, {90, 50});
    view.coinMultiplicationContainerForDuel = coinMark;
    view.coinMultiplicationTextForDuel = ui.Label("Factor", coinMark, {}, {90, 50}, "");
    SceneObject& starMark = ui.Hidden("MultiplyMark", *stars, {90, 80}, {90, 50});
    view.starsMultiplicationContainerForDuel = starMark;
    view.starsMultiplicationTextForDuel = ui.Label("Factor", starMark, {}, {90, 50}, "");
}

// Fills the win screen's part for an attack battle. The player panel is returned through
// playerPanel, because BuildEndScreen passes it on to its caller.
void BuildAttackResults(Ui& ui, OldBattleEndView& view, SceneObject& win, const EndScreenValues& values,
                        SceneObject*& playerPanel) {
    SceneObject& attack = ui.FullScreen("AttackResults", &win).Owner();
    view.attackGameplayModeViews.emplace_back(&attack);
    playerPanel = &ui.Object("PlayerPanel", attack, {0, 360}, {900, 420});
    view.playerAttackModeDataUIVisualiser = *playerPanel;
    const struct {
        const char* name;
        float x;
        // A reference is enough here, as both icons are strings of the layout, which outlives the
        // table.
        const std::string& icon;
        Handle<engine::Text>* text;
        Handle<SceneObject>* mark;
        Handle<engine::Text>* markText;
        Handle<SceneObject>* revenge;
        Handle<engine::Text>* revengeText;
    } parts[] = {
        {"Coins", -200, values.coinIcon, &view.playerCoinAmountTextForAttack,
         &view.coinMultiplicationContainerForAttack, &view.coinMultiplicationTextForAttack,
         &view.coinsRevengeMultiplyContainer, &view.coinsRevengeMultiplyText},
        {"Stars", 200, values.starIcon, &view.playerStarAmountTextForAttack,
         &view.starsMultiplicationContainerForAttack, &view.starsMultiplicationTextForAttack,
         &view.starsRevengeMultiplyContainer, &view.starsRevengeMultiplyText},
    };
    // Coins and stars get the same block at x -200 and 200. The table holds pointers to the view's
    // fields, so another figure needs one more entry and no new code.
    for (const auto& part : parts) {
        SceneObject& container = ui.Object(part.name, attack, {part.x, -120}, {300, 260});
        ui.Icon("Icon", container, {0, 60}, {90, 90}, part.icon);
        *part.text = ui.Label("AmountText", container, {0, -30}, {300, 60}, "");
        SceneObject& mark = ui.Hidden("MultiplyMark", container, {110, 90}, {90, 50});
        *part.mark = mark;
        *part.markText = ui.Label("Factor", mark, {}, {90, 50}, "");
        // The revenge line is separate from the multiply mark and lies below the amount, so both
        // can be visible together.
        SceneObject& revenge = ui.Hidden("RevengeMark", container, {0, -100}, {300, 50});
        *part.revenge = revenge;
        *part.revengeText = ui.Label("Text", revenge, {}, {300, 50}, "");
    }
}

// The layout's rules of the mission map: at least one page, and a place for its buttons.
bool CheckMap(SceneAsset& asset, const MapValues& values) {
    // Both rules are tested before returning, so a single run reports both problems.
    bool ok = true;
    if (values.pages < 1) {
        asset.Problem("MissionMap.pages", "below 1");
        ok = false;
    }
    // BuildMapPage takes the first position without a test of its own, so an empty list must be
    // stopped here.
    if (values.buttonPositions.empty()) {
        asset.Problem("MissionMap.buttonPositions", "no button position");
        ok = false;
    }
    return ok;
}

// The path's curve must be a chain of segments before it is sampled.
bool CheckCurve(SceneAsset& asset, const Spline& spline) {
    // A well-formed curve passes without a message. Otherwise the problem names the field and the
    // point count, and the caller decides whether to go on without the path.
    if (spline.IsWellFormed()) return true;
    asset.Problem("SplineCreator.spline.points",
                  engine::Str("the curve's ", spline.NumPoints(), " points are not a chain of segments"));
    return false;
}

// The coin and gold-bar counters of the map page, whose icons fly-to-counter animations aim at.
void BuildCounters(Ui& ui, SceneObject& page, MapPageUI& map,
                   const ProgressionMainScene::Layout::MapPage& values) {
    // The currency type in each entry sets what the block counts and also decides which field of
    // the map page receives it.
    const struct {
        const char* name;
        CurrencyType type;
        float x;
        const std::string& icon;
    } blocks[] = {{"CoinsBlock", CurrencyType::Coin, -300, values.coinIcon},
                  {"GoldsBlock", CurrencyType::GoldBar, 300, values.goldIcon}};
    for (const auto& b : blocks) {
        // The blocks are 360 wide and centred at -300 and 300, so they cover -480 to -120 and 120
        // to 480 and leave the middle free.
        RectTransform& blockRect = ui.Rect(b.name, &page, {b.x, 880}, {360, 80});
        CurrencyAmountBlock& block = blockRect.Owner().AddComponent<CurrencyAmountBlock>();
        block.currencyType = b.type;
        RectTransform& icon = ui.Rect("Icon", &blockRect.Owner(), {-140, 0}, {70, 70});
        ui.Picture(icon, b.icon, false);
        // The icon's rect is stored in the block, which gives other code a position to aim at
        // without searching the children.
        block.currencyIcon = icon;
        block.amountText = ui.Label("Amount", blockRect.Owner(), {40, 0}, {240, 70}, AuthoredText{});
        (b.type == CurrencyType::Coin ? map.coinsBlock : map.goldsBlock) = block;
    }
}

// The start button of the upcoming defence battle, below the map, with one badge per opponent
// type (the map's icons of a mission, a boss and a bonus level).
BattleStartButton& BuildStartButton(Ui& ui, SceneObject& page, const ProgressionMainScene::Layout& layout) {
    const MapValues& map = layout.missionMap;
    engine::Button& press = ui.MakeButton("StartButton", page, {0, -690}, {460, 110}, "button_green");
    BattleStartButton& start = press.Owner().AddComponent<BattleStartButton>();
    // The type is fixed, so this button starts defence battles whichever badge it shows.
    start.GameplayTypeToStart = GameplayType::Defence;
    ui.Label("Caption", press.Owner(), {-40, 0}, {300, 90}, layout.mapPage.start);
    const struct {
        const char* name;
        const std::string& icon;
        Handle<SceneObject>* field;
    } badges[] = {{"BotBadge", map.missionIcon, &start.botContainer},
                  {"BossBadge", map.bossIcon, &start.bossContainer},
                  {"BonusBadge", map.bonusIcon, &start.bonusContainer}};
    // The three badges lie on the same spot and all start hidden; the button component is to show
    // the one that fits the opponent.
    for (const auto& badge : badges) {
        SceneObject& object = ui.Icon(badge.name, press.Owner(), {170, 0}, {80, 80}, badge.icon).Owner();
        object.SetActive(false);
        *badge.field = object;
    }
    // Bound through On, so a press after the component is destroyed has no effect.
    ButtonBinding::Bind(press, On(start, &BattleStartButton::OnBattleBtnClick));
    return start;
}

} // namespace

// Tests the authored values of the components that the builders apply, then the layout and the
// curve. Problems are collected in the asset, so one call can report several. A new component that
// takes values from the asset needs a line here too.
void ProgressionMainScene::Check(SceneAsset& asset) {
    asset.Check<DailyRewardsManager>();
    asset.Check<RankManager>();
    asset.Check<ActorManager>();
    asset.Check<MultiplierUI>();
    asset.Check<LevelButtonController>();
    asset.Check<SplineCreator>();
    asset.Check<LineSplineController>();
    Layout layout;
    asset.ApplyWhole(layout);
    // The rules below read the layout's values, so they are skipped when reading has already
    // failed; they would report follow-up errors on values that were never filled in.
    if (!asset.Ok()) return;
    CheckMap(asset, layout.missionMap);
    // Reads the curve directly from the asset, with an empty Spline as the fallback, so no creator
    // object has to be built for the test.
    CheckCurve(asset, asset.FieldValue(&SplineCreator::spline, Spline()));
}

// Creates the managers as objects of the scene. Daily rewards, ranks and actors get authored
// values as well; the others start with their defaults.
void ProgressionMainScene::BuildManagers(engine::Scene& scene, SceneAsset& asset) {
    scene.Spawn<ShopManager>("ShopManager");
    asset.Apply(scene.Spawn<DailyRewardsManager>("DailyRewardsManager"));
    // BuildMapPage finds this object by its name, so the name here and the one searched there must
    // stay the same.
    scene.Spawn<MapManager>("MapManager");
    asset.Apply(scene.Spawn<RankManager>("RankManager"));
    asset.Apply(scene.Spawn<ActorManager>("ActorManager"));
    scene.Spawn<RewardManager>("RewardManager");
    scene.Spawn<LeaderboardManager>("LeaderboardManager");
    scene.Spawn<BattleRecordTally>("BattleRecordTally");
}

void ProgressionMainScene::RegisterTemplates(engine::SceneManager& scenes) {
    // Makes a repeated call harmless: once the name is known, nothing is registered again.
    if (scenes.HasTemplate(DestroyedEnemyMessage::TemplateName)) return;
    // The function captures nothing, so it can run long after this call returned. It takes the
    // scene from the root object it is given.
    scenes.RegisterTemplateWith<RectTransform>(DestroyedEnemyMessage::TemplateName, [](SceneObject& root) {
        auto& rect = root.GetTransformAs<RectTransform>();
        // The list's layout does not size its lines, so the size set here is the one shown: 800 to
        // match the container and 44 for the line.
        rect.SetSizeDelta({800, 44});
        Ui ui(root.GetScene());
        DestroyedEnemyMessage& message = root.AddComponent<DestroyedEnemyMessage>();
        // The texts sit in an inner container, which can be hidden or moved without touching the
        // root that the list arranges.
        SceneObject& container = ui.FullScreen("Container", &root).Owner();
        message.container = container;
        message.nameText = ui.Label("NameText", container, {-120, 0}, {500, 44}, "");
        message.amountText = ui.Label("AmountText", container, {300, 0}, {160, 44}, "");
    });
}

// Builds the end screen for every battle type at once: the win screen holds the defence, duel and
// attack parts, and the lose screen stands beside it. The view later picks what to show. The
// panels that other code has to fill are returned together with the view.
ProgressionMainScene::EndScreenParts
ProgressionMainScene::BuildEndScreen(UiBuilder& builder, SceneObject& canvas, SceneAsset& asset) {
    // The layout lives only for this call. The references taken from it below are for building and
    // must not be kept in a component or callback.
    Layout layout;
    asset.ApplyWhole(layout);
    const EndScreenValues& values = layout.endScreen;
    const AuthoredText& winTitle = values.win;
    const AuthoredText& continueCaption = values.continueCaption;
    // A second builder on the same scene, needed for the helpers that the plain UiBuilder does not
    // have.
    Ui ui(builder.scene);
    RectTransform& rect = ui.FullScreen("OldBattleEndView", &canvas);
    ui.Picture(rect, values.background, true);
    engine::CanvasGroup& group = rect.Owner().AddComponent<engine::CanvasGroup>();
    OldBattleEndView& view = rect.Owner().AddComponent<OldBattleEndView>();
    view.canvasGroup = group;

    SceneObject& win = ui.FullScreen("WinScreen", &rect.Owner()).Owner();
    view.winScreen = win;
    ui.Label("Title", win, {0, 760}, {900, 120}, winTitle);
    BuildDefenceResults(ui, view, win, values);

    // The duel part holds only two empty panels, which are returned to the caller for filling. Its
    // titles and figures come from BuildDuelFigures.
    SceneObject& duel = ui.FullScreen("DuelResults", &win).Owner();
    view.duelGameplayModeViews.emplace_back(&duel);
    SceneObject& duelPlayers = ui.Object("PlayerPanels", duel, {0, 440}, {900, 420});
    SceneObject& duelOpponents = ui.Object("OpponentPanels", duel, {0, 0}, {900, 420});
    // BuildAttackResults sets this pointer, and the return statement dereferences it, so that call
    // cannot be made optional without a test there.
    SceneObject* attackPanel = nullptr;
    BuildAttackResults(ui, view, win, values, attackPanel);

    // The win screen has two ways out: a plain continue button, or the multiplier with a no-thanks
    // button. Both containers start hidden and both buttons lead to OnNextBtnClick.
    SceneObject& noRv = ui.Hidden("NoRvContainer", win, {0, -700}, {900, 200});
    view.noRvContainer = noRv;
    ui.ActionButton("ContinueButton", noRv, {}, {520, 150}, continueCaption,
                    On(view, &OldBattleEndView::OnNextBtnClick));
    SceneObject& multiply = ui.Hidden("MultiplyContainer", win, {0, 0}, {1080, 1920});
    view.multiplyContainer = multiply;
    view.multiplierUI = BuildMultiplier(ui, multiply, values, asset);
    ui.ActionButton("NoThanksButton", multiply, {0, -860}, {400, 100}, values.noThanks,
                    On(view, &OldBattleEndView::OnNextBtnClick));
    view.buttonsContainer = ui.Rect("ButtonsContainer", &win, {0, -700}, {900, 200});

    BuildDuelFigures(ui, view, values);

    // A sibling of the win screen with the same reference size of 1080 by 1920, hidden so that the
    // two do not overlap before the view chooses.
    SceneObject& lose = ui.Hidden("LoseScreen", rect.Owner(), {0, 0}, {1080, 1920});
    view.loseScreen = lose;
    ui.Label("Title", lose, {0, 760}, {900, 120}, values.loseTitle);
    SceneObject& loseButtons = ui.Object("LoseButtons", lose, {0, -700}, {900, 200});
    view.loseButtons = loseButtons;
    ui.ActionButton("LoseContinueButton", loseButtons, {}, {520, 150}, continueCaption,
                    On(view, &OldBattleEndView::OnNextBtnClick));

    // The overlay of a rank-up lies over everything of the screen.
    if (engine::Transform* overlay = view.Owner().GetTransform().Find("RankUnlockView"))
        overlay->SetAsLastSibling();

    // The screen is switched off only when all its parts and handles are in place; it stays hidden
    // until a battle ends.
    rect.Owner().SetActive(false);
    return {view, duelPlayers, duelOpponents, *attackPanel};
}

// Adds the counters, rank widget, level pages, path, start button and footer to an existing page
// object. The map manager must already be in the scene, since the new pages are registered with
// it.
void ProgressionMainScene::BuildMapPage(UiBuilder& builder, SceneObject& page, SceneAsset& asset) {
    Layout layout;
    asset.ApplyWhole(layout);
    Ui ui(builder.scene);
    MapPageUI& mapPage = page.AddComponent<MapPageUI>();
    BuildCounters(ui, page, mapPage, layout.mapPage);
    ui.Label("RankTitle", page, {0, 660}, {600, 70}, layout.mapPage.rankTitle);
    const EndScreenValues& endValues = layout.endScreen;
    const MapValues& values = layout.missionMap;
    // Stops after the counters and the title when the map values break a rule. The problem is
    // already reported, and the code below relies on at least one button position.
    if (!CheckMap(asset, values)) return;
    SceneObject* mapObject = builder.scene.Find("MapManager");
    MapManager* found = mapObject != nullptr ? mapObject->GetComponent<MapManager>() : nullptr;
    // A missing manager is an error in the build order and not in the asset, so it throws instead
    // of reporting a problem.
    if (found == nullptr) throw InspectorInitializationException("MainScene: no map manager");
    MapManager& map = *found;

    RankUIController& rank = BuildRankWidget(ui, page, {0, 580}, endValues);
    mapPage._rankUIController = rank;
    BuildRankUnlockView(ui, page, rank, endValues);

    SceneObject& mapRoot = ui.Object("Map", page, {0, -40}, {1080, 1300});
    // The pages are stacked on the same spot with the same button positions. None is hidden here,
    // so showing the right one is left to the controllers.
    for (int p = 0; p < values.pages; ++p) {
        SceneObject& pageObject = ui.Object("MapPage" + std::to_string(p + 1), mapRoot, {}, {1080, 1300});
        MapPageController& controller = pageObject.AddComponent<MapPageController>();
        // The order in this list is the page order, and the buttons are likewise added to their
        // page in level order.
        map._pages.emplace_back(&controller);
        ui.ActionButton("ExitButton", pageObject, {420, 580}, {200, 90}, values.exit,
                        On(controller, &MapPageController::OnMapExitButtonClicked));
        // The first button has no predecessor, so its dots start from a point 250 below it and the
        // trail seems to come in from under the map.
        Vector2 previous = values.buttonPositions.front() - Vector2(0, 250);
        for (std::size_t b = 0; b < values.buttonPositions.size(); ++b) {
            const Vector2 at = values.buttonPositions[b];
            SceneObject& buttonObject =
                ui.Object("Level" + std::to_string(b + 1), pageObject, at, {200, 200});
            LevelButtonController& button = buttonObject.AddComponent<LevelButtonController>();
            // Applied to every button, so they all start from the same authored values before
            // their own parts are attached.
            asset.Apply(button);
            controller._buttonControllers.emplace_back(&button);
            for (int d = 1; d <= values.dotsPerButton; ++d) {
                // Dividing by one more than the count keeps the dots off both buttons. Three dots
                // give shares of 0.25, 0.5 and 0.75; from y -650 to -400 they land at -587.5, -525
                // and -462.5. With no dots the loop does not run.
                const float share = static_cast<float>(d) / static_cast<float>(values.dotsPerButton + 1);
                const Vector2 dotAt = previous + (at - previous) * share;
                // The dots belong to the page, as their positions are in page coordinates, but the
                // button they lead to keeps them in its list.
                button._dots.emplace_back(&ui.Icon("Dot" + std::to_string(b + 1) + "_" + std::to_string(d),
                                                   pageObject, dotAt, {24, 24}, values.dot));
            }
            // Must follow the dot loop, which still needs the position of the button before this
            // one.
            previous = at;
            const struct {
                const char* name;
                Handle<SceneObject>* field;
            } backgrounds[] = {{"BossBackground", &button.bossBackgroundContainer},
                               {"BonusBackground", &button.bonusBackgroundContainer},
                               {"ActiveBackground", &button.missionActiveBackgroundContainer},
                               {"DisabledBackground", &button.missionDisabledBackgroundContainer},
                               {"CompletedBackground", &button.completedBackgroundContainer}};
            // All five backgrounds are stacked and hidden, and the controller shows what fits the
            // level's state. The object name is also part of the sprite name, as in
            // map_BossBackground, so renaming an entry changes its picture.
            for (const auto& background : backgrounds) {
                SceneObject& object = ui.Hidden(background.name, buttonObject, {}, {180, 180});
                ui.Picture(object.GetTransformAs<RectTransform>(), std::string("map_") + background.name,
                           false);
                *background.field = object;
            }
            const struct {
                const char* name;
                const std::string& sprite;
                Handle<engine::Image>* field;
            } icons[] = {{"MissionIcon", values.missionIcon, &button.missionIcon},
                         {"MissionCompletedIcon", values.missionCompletedIcon, &button.missionCompletedIcon},
                         {"BossIcon", values.bossIcon, &button.bossIcon},
                         {"BonusIcon", values.bonusIcon, &button.bonusIcon}};
            // Like the backgrounds, the icons share one place and start hidden, so a button shows
            // no icon before its controller has set it up.
            for (const auto& icon : icons) {
                engine::Image& image = ui.Icon(icon.name, buttonObject, {0, 30}, {90, 90}, icon.sprite);
                image.Owner().SetActive(false);
                *icon.field = image;
            }
            button._levelText = ui.Label("LevelText", buttonObject, {0, -50}, {200, 50}, "");
            // Hiding this container hides both triangles; they stand 19 left and right of its
            // middle.
            SceneObject& triangles = ui.Hidden("Triangles", buttonObject, {}, {200, 60});
            button.triangleContainer = triangles;
            button.leftTriangle = ui.Icon("LeftTriangle", triangles, {-19, 0}, {30, 30}, values.triangle);
            button.rightTriangle = ui.Icon("RightTriangle", triangles, {19, 0}, {30, 30}, values.triangle);
            SceneObject& reward = ui.Hidden("GoldReward", buttonObject, {0, 110}, {140, 50});
            button.goldRewardContainer = reward;
            button.goldRewardContainerBackground =
                ui.Picture(reward.GetTransformAs<RectTransform>(), "badge_frame", false);
            ui.Icon("Icon", reward, {-40, 0}, {40, 40}, values.goldIcon);
            button.goldRewardText = ui.Label("Amount", reward, {20, 0}, {90, 50}, "");
            // The empty caption leaves the button without a label, because the level text is a
            // separate object. It is added last and so lies over the other parts and receives the
            // press.
            engine::Button& press = ui.ActionButton("PlayButton", buttonObject, {}, {180, 180}, {},
                                                    On(button, &LevelButtonController::OnClick));
            // Starts hidden, so a level cannot be pressed until its controller allows it.
            press.Owner().SetActive(false);
            button._button = press;
        }
    }

    // The path drawn along the authored curve, behind the buttons.
    SceneObject& path = ui.Object("Path", mapRoot, {}, {1080, 1300});
    // The path is created after the pages, so it is moved to the front of the sibling list to be
    // drawn first and stay behind them.
    path.GetTransform().SetAsFirstSibling();
    SplineCreator& creator = path.AddComponent<SplineCreator>();
    creator.CreateSpline();
    // The authored values go on after CreateSpline, so that call cannot replace them.
    asset.Apply(creator);
    // A malformed curve costs only the drawn line. The pages and buttons stay, and the start
    // button and footer below are still built.
    if (CheckCurve(asset, creator.spline)) {
        PathLineRenderer& line = path.AddComponent<PathLineRenderer>();
        LineSplineController& drawn = path.AddComponent<LineSplineController>();
        asset.Apply(drawn);
        // The controller draws through this renderer, which is why the renderer is added first and
        // linked here.
        drawn.lineRenderer = line;
    }

    // Built after the map, so it follows the map among the page's children and is drawn over it.
    mapPage._battleStartButton = BuildStartButton(ui, page, layout);

    RectTransform& footer = ui.Rect("MapFooter", &page, {0, -960}, {1080, MapPageUI::FooterHeight});
    // With the pivot in the middle of the bottom edge, a change of the footer's height moves its
    // top edge and leaves the bottom where it is.
    footer.SetPivot({0.5f, 0.0f});
    mapPage.footerContainer = footer;
}
