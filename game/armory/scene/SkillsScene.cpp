/*
 * Reads and checks the authored skill list, then builds the skill page from it. Load feeds
 * FromJson, and Build takes the checked config to make the manager, the page's diamond counter and
 * scroll view, the cards and the popup. An entry's position in the list ties everything together:
 * it names the card object, picks the card's handle and is what other entries use to name a
 * prerequisite. Load errors travel as a Result and become an exception in the shorter Build.
 */
#include "game/armory/scene/SkillsScene.h"

#include <functional>

#include "engine/json/JsonSerializer.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/armory/skills/DiamondsAmountBlock.h"
#include "game/armory/skills/SkillCardController.h"
#include "game/armory/skills/SkillManager.h"
#include "game/armory/skills/SkillPageUI.h"
#include "game/armory/skills/SkillPopupController.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/buttons/ButtonBinding.h"
#include "game/core/ui/menu/UI_MenuPage.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"

namespace {

using engine::Handle;
using engine::Vector2;

// Makes a click action from an object and one of its member functions. The handle is resolved at
// each click, so the action may outlive its target without touching it.
template <class T> std::function<void()> Call(T& target, void (T::*member)()) {
    const Handle<T> handle(&target);
    return [handle, member] {
        if (T* t = handle.Get()) (t->*member)();
    };
}

// Makes a text with no authored caption, for fields whose content is set later.
engine::Text& Label(UiBuilder& ui, const std::string& name, engine::SceneObject& parent, Vector2 center,
                    Vector2 size) {
    return ui.Label(name, parent, center, size, AuthoredText{});
}

// Builds one card and fills its controller's fields, but gives it no skill data; that goes into
// the Skill entries of the manager. The position is left at zero because the vertical layout group
// of the scroll content places the card. The index serves the object's name, such as SkillCard_0
// for the first skill.
SkillCardController& BuildCard(UiBuilder& ui, engine::SceneObject& parent, int index,
                               const SkillsSceneConfig& config) {
    engine::RectTransform& rect = ui.Rect("SkillCard_" + std::to_string(index), &parent, {}, {900, 220});
    engine::SceneObject& root = rect.Owner();
    engine::Image& background = ui.Picture(rect, config.greyscaleBackground, true);
    engine::Button& tap = root.AddComponent<engine::Button>();
    // Makes the card's background the graphic of the tap button, which covers the whole card. The
    // buy button further down is a separate button with its own action.
    tap.SetTargetGraphic(&background);
    SkillCardController& card = root.AddComponent<SkillCardController>();
    ButtonBinding::Bind(tap, Call(card, &SkillCardController::OnSkillCardClicked));
    card.backgroundImage = background;
    card.greyscaleBackground = config.greyscaleBackground;
    // Created per card, so cards do not share one material object.
    card.grayscaleMaterial = engine::Material::Create("Grayscale", config.grayscaleShader);
    card.icon = ui.Picture(ui.Rect("Icon", &root, {-350, 0}, {160, 160}), "", false);
    // The icon is listed here too, beside its own field, which makes it part of the card's set of
    // grayscale images.
    card.grayscales.emplace_back(card.icon.Get());
    card.title = Label(ui, "Title", root, {0, 50}, {500, 60});
    card.lockedContainer = ui.Rect("Locked", &root, {}, {900, 220}).Owner();
    // Parent of both the not-purchased and the purchased block, so hiding it hides the two
    // together and the card needs no extra handling when locked.
    engine::SceneObject& unlocked = ui.Rect("Unlocked", &root, {}, {900, 220}).Owner();
    card.unlockedContainer = unlocked;
    engine::SceneObject& notBought = ui.Rect("NotPurchased", &unlocked, {}, {900, 220}).Owner();
    card.notPurchasedContainer = notBought;
    engine::Button& buy = ui.MakeButton("SkillBuyButton", notBought, {300, -40}, {240, 90}, "button_green");
    ButtonBinding::Bind(buy, Call(card, &SkillCardController::OnPurchaseButtonClicked));
    card.purchaseButton = buy;
    card.buttonPriceText = Label(ui, "Price", buy.Owner(), {20, 0}, {160, 60});
    ui.Picture(ui.Rect("DiamondIcon", &buy.Owner(), {-80, 0}, {50, 50}), "icon_diamond", false);
    // Has the same place and size as the buy button, {300, -40} and {240, 90}, so the one takes
    // the other's spot when the card switches state.
    card.purchasedContainer = ui.Rect("Purchased", &unlocked, {300, -40}, {240, 90}).Owner();
    engine::RectTransform& badge = ui.Rect("NewBadge", &root, {420, 90}, {40, 40});
    ui.Picture(badge, "badge_new", false);
    card.notificationIcon = badge.Owner();
    // The badge starts hidden; the controller holds its object and can show it.
    badge.Owner().SetActive(false);
    return card;
}

} // namespace

// Checks in two stages: first the shape and types of the JSON, then the meaning of the entries.
// The loop stops at the first bad entry and names it by its position, counted from 0.
engine::Result<SkillsSceneConfig> SkillsSceneConfig::FromJson(const engine::Json& json) {
    using R = engine::Result<SkillsSceneConfig>;
    if (!json.is_object()) return R::Fail(engine::Str("Skill list ", AssetName, ": not an object"));
    SkillsSceneConfig config;
    // Collects the type problems of the whole document, so one message can report several of them.
    const engine::JsonProblems problems = engine::ApplyJson(json, config);
    if (!problems.empty())
        return R::Fail(engine::Str("Skill list ", AssetName, ":") + engine::Describe(problems));
    for (std::size_t i = 0; i < config.skills.size(); ++i) {
        const Entry& entry = config.skills[i];
        const int kind = static_cast<int>(entry.skillConfig.skillType);
        // The number is tested as an int because an enum read from JSON can hold a value without
        // an enumerator. The upper bound is missileSpeed, so a skill type added after it is
        // refused until this line changes.
        if (kind < 0 || kind > static_cast<int>(SkillType::missileSpeed))
            return R::Fail(
                engine::Str("Skill list ", AssetName, ": skill ", i, ": unknown skillType ", kind));
        if (entry.skillPrice < 0)
            return R::Fail(engine::Str("Skill list ", AssetName, ": skill ", i, ": negative skillPrice"));
        // Requiring an earlier position rules out cycles and self-reference at once. Skill 2 may
        // list 0 and 1, but not 2 or 3, and skill 0 can have no prerequisite at all.
        for (int parent : entry.parents)
            if (parent < 0 || static_cast<std::size_t>(parent) >= i)
                return R::Fail(engine::Str("Skill list ", AssetName, ": skill ", i, ": prerequisite ", parent,
                                           " is not an earlier skill"));
    }
    return config;
}

// Passes on the resource loader's message unchanged when the asset cannot be read or parsed.
engine::Result<SkillsSceneConfig> SkillsSceneConfig::Load() {
    auto json = engine::Resources::LoadJson(AssetName);
    if (!json) return engine::Result<SkillsSceneConfig>::Fail(json.ErrorMessage());
    return FromJson(json.Value());
}

// Turns a failed load into an exception before anything is added to the scene.
SkillManager& SkillsScene::Build(engine::Scene& scene, const Parents& parents) {
    auto config = SkillsSceneConfig::Load();
    if (!config) throw InspectorInitializationException(config.ErrorMessage());
    return Build(scene, parents, config.Value());
}

// Takes the config as it is, without the checks of FromJson. A config made by hand must keep to
// the same rules, above all that parents holds valid positions, since they index the card list
// directly.
SkillManager& SkillsScene::Build(engine::Scene& scene, const Parents& parents,
                                 const SkillsSceneConfig& config) {
    // Tested before the first spawn, so a failure here leaves the scene unchanged.
    if (parents.canvas == nullptr || parents.skillPage == nullptr)
        throw InspectorInitializationException("SkillsScene: the canvas and the skill page are needed");
    UiBuilder ui(scene);
    SkillManager& manager = scene.Spawn<SkillManager>("SkillManager");
    engine::SceneObject& page = *parents.skillPage;

    SkillPageUI& pageUi = page.AddComponent<SkillPageUI>();
    // Looks up the menu page component on the page object itself, so it has to be added before
    // this call for the handle to find it.
    pageUi.page = Handle<UI_MenuPage>(page.GetComponent<UI_MenuPage>());
    if (parents.skillFooterButton != nullptr)
        pageUi.skillPageFooterButton = Handle<UI_footerPageBtn>(parents.skillFooterButton);

    engine::RectTransform& counter = ui.Rect("DiamondsBlock", &page, {0, 880}, {360, 80});
    DiamondsAmountBlock& diamonds = counter.Owner().AddComponent<DiamondsAmountBlock>();
    diamonds.icon = ui.Picture(ui.Rect("Icon", &counter.Owner(), {-140, 0}, {70, 70}), "icon_diamond", false);
    diamonds.amountText = Label(ui, "Amount", counter.Owner(), {40, 0}, {240, 70});
    engine::Button& counterTap = counter.Owner().AddComponent<engine::Button>();
    ButtonBinding::Bind(counterTap, Call(diamonds, &DiamondsAmountBlock::OnClick));

    engine::RectTransform& scrollRect = ui.Rect("Scroll", &page, {0, -30}, {1080, 1460});
    engine::ScrollRect& scroll = scrollRect.Owner().AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::RectTransform& viewport = ui.FullScreen("Viewport", &scrollRect.Owner());
    engine::RectTransform& content = ui.Rect("Content", &viewport.Owner(), {}, {1080, 0});
    // Anchors and pivot are at the top edge, so the content grows downwards as its height
    // increases and the first card stays at the top.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    auto& layout = content.Owner().AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(20);
    // The cards keep their own height of 220; the group spaces them but neither resizes nor
    // stretches them.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    // Sets the content's height, which starts at 0, from the cards. Three cards give 3 * 220 + 2 *
    // 20 = 700. Without it the scroll view would have no height to scroll over.
    content.Owner().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    pageUi._scrollView = scroll;

    std::vector<Handle<SkillCardController>> cards;
    // The cards are made in a pass of their own, so the handles exist before the next loop links
    // skills to one another. cards[i] belongs to config.skills[i].
    for (std::size_t i = 0; i < config.skills.size(); ++i)
        cards.emplace_back(&BuildCard(ui, content.Owner(), static_cast<int>(i), config));
    for (std::size_t i = 0; i < config.skills.size(); ++i) {
        const SkillsSceneConfig::Entry& entry = config.skills[i];
        Skill skill;
        skill.skillCardController = cards[i];
        // Turns positions into card handles: parents {0, 1} become the handles of the first two
        // cards, in that order. A position listed twice is added twice.
        for (int parent : entry.parents)
            skill.parentSkillCards.push_back(cards[static_cast<std::size_t>(parent)]);
        skill.skillConfig = entry.skillConfig;
        skill.visualValue = entry.visualValue;
        skill.skillValue = entry.skillValue;
        skill.skillPrice = entry.skillPrice;
        // Keeps the manager's skills in the order of the config.
        manager.skills.push_back(std::move(skill));
    }

    // Goes on the canvas rather than the skill page, so it is not a child of the page or its
    // scroll view.
    SkillPopupController& popup =
        ui.FadingView<SkillPopupController>(*parents.canvas, "SkillPopup", "popup_dim");
    engine::SceneObject& p = popup.Owner();
    popup.icon = ui.Picture(ui.Rect("Icon", &p, {0, 200}, {240, 240}), "", false);
    popup.titleText = Label(ui, "Title", p, {0, 40}, {800, 80});
    popup.descriptionText = Label(ui, "Description", p, {0, -80}, {800, 160});
    engine::Button& close = ui.MakeButton("SkillPopupCloseButton", p, {380, 380}, {100, 100}, "button_close");
    ButtonBinding::Bind(close, Call(popup, &SkillPopupController::OnClosePopupBtnClicked));
    // Hidden at the end of the build, after its fields and close button are set up.
    p.SetActive(false);
    return manager;
}
