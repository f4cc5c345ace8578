/*
 * Turns the loaded scenes into text, one indented line per object. VisibleUiLines hands each
 * scene's root objects to CollectRoots, which goes down through plain objects until it meets a UI
 * one; from there Collect walks the whole subtree and asks Describe for each line. Describe starts
 * with the object's name and appends a note for each widget component it finds. The functions
 * share only the vector passed down by reference, so lines come out parent first, then children in
 * their transform order.
 */
#include "app/UiDump.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/cards/CardUpgradeButton.h"
#include "game/battle/hud/PointerIcon.h"
#include "game/core/audio/UIToggleButton.h"
#include "game/core/settings/ArmoryRemoteSettings.h"

namespace {

// The kind of transform decides, not the widgets on the object: an empty layout node with a
// RectTransform counts as UI. The pointer form of the cast gives null on a mismatch instead of
// throwing.
bool IsUi(const engine::SceneObject& object) {
    return dynamic_cast<const engine::RectTransform*>(&object.GetTransform()) != nullptr;
}

// An armory tile's state as the player reads it off the tile: owned or not, equipped, on trial,
// its level, its copies and the price its button area asks.
std::string DescribeCard(const ArmoryCardController& card) {
    const CardData& record = card.cardData();
    // Purchased outranks unlocked: a card with both flags set prints "purchased", one with neither
    // prints "locked".
    std::string state = record.isPurchased ? "purchased" : record.isUnlocked ? "unlocked" : "locked";
    if (record.isEquipped) state += ", equipped";
    if (const ArmoryManager* manager = ArmoryManager::Instance();
        manager != nullptr && manager->IsCardTemporaryEquipped(card))
        state += ", on trial";
    // Stays as it is when the card has no button area or the area shows a version the switch does
    // not list.
    std::string price = "no price";
    if (const CardUpgradeButton* area = card.cardUpgradeButton.Get()) {
        const bool premium = Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable;
        const CardConfig& config = *card.cardConfig;
        switch (area->ShownVersion()) {
        case CardUpgradeButton::Version::Purchase:
            price = engine::Str("price ", config.PurchaseCost(),
                                config.IsPurchasedWithGold() ? " gold bars" : " coins");
            break;
        case CardUpgradeButton::Version::Upgrade:
        case CardUpgradeButton::Version::RvUpgrade:
        case CardUpgradeButton::Version::MissingCards:
            // All three versions print the upgrade cost, so a card short of copies still shows its
            // price. Gold bars are named only if the remote setting allows premium purchases and
            // the card's upgrade currency is gold bars; otherwise the price is in coins.
            price =
                engine::Str("price ", card.GetCurrentUpgradeCost(),
                            premium && config.upgradePriceConfig.UpgradeCurrencyType == CurrencyType::GoldBar
                                ? " gold bars"
                                : " coins");
            break;
        case CardUpgradeButton::Version::Max:
            price = "max level";
            break;
        default:
            break;
        }
    }
    // The stored level counts from zero, so a stored 0 prints as "level 1".
    return engine::Str(" [card ", card.CardId(), ": ", state, ", level ", record.currentUpgradeLevel + 1,
                       ", copies ", record.collectedCardsAmount, "/",
                       card.GetNextUpgradeRequiredCardsAmount(), ", ", price, "]");
}

// A text of several lines on one dump line, its breaks written as \n.
std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text)
        if (c == '\n')
            line += "\\n";
        else
            line += c;
    return line;
}

// The settings panel's switches and its language list, as the player reads them.
void DescribeSettingsWidgets(const engine::SceneObject& object, std::string& line) {
    if (const UIToggleButton* toggle = object.GetComponent<UIToggleButton>();
        toggle != nullptr && toggle->IsActiveAndEnabled()) {
        // The switch is read from where its knob stands, not from a setting, so the dump follows
        // the picture. With handle positions of 20 and -20 the middle is 0: a knob at 5 prints on,
        // one at 0 or below prints off. Without a knob nothing is printed.
        constexpr float Middle = (UIToggleButton::OnHandleX + UIToggleButton::OffHandleX) / 2.0f;
        const engine::RectTransform* knob = toggle->handle.Get();
        if (knob != nullptr) line += knob->AnchoredPosition().x > Middle ? " [switch on]" : " [switch off]";
    }
    if (const engine::Dropdown* list = object.GetComponent<engine::Dropdown>();
        list != nullptr && list->IsActiveAndEnabled()) {
        line += " [list";
        // A star marks the chosen option: A, B and C with value 1 print " [list A *B C]". A value
        // outside the options leaves every entry unstarred.
        for (std::size_t i = 0; i < list->Options().size(); ++i)
            line += (static_cast<int>(i) == list->Value() ? " *" : " ") + list->Options()[i].text;
        line += list->IsExpanded() ? ", open]" : "]";
    }
}

// The notes come in a fixed order, and an object with several widgets gets them all. DescribeCard
// dereferences the card's config, so it is called only once the card is initialized; the other
// widgets must be active and enabled to be noted.
std::string Describe(const engine::SceneObject& object) {
    std::string line = object.Name();
    if (const ArmoryCardController* card = object.GetComponent<ArmoryCardController>();
        card != nullptr && card->IsInitialized())
        line += DescribeCard(*card);
    if (const engine::Text* text = object.GetComponent<engine::Text>();
        text != nullptr && text->IsActiveAndEnabled())
        line += " \"" + OneLine(text->DisplayedText()) + "\"";
    if (const engine::Button* button = object.GetComponent<engine::Button>();
        button != nullptr && button->IsActiveAndEnabled())
        line += button->IsInteractable() ? " [button]" : " [button, not interactable]";
    DescribeSettingsWidgets(object, line);
    if (const engine::Slider* slider = object.GetComponent<engine::Slider>();
        slider != nullptr && slider->IsActiveAndEnabled())
        line += engine::Str(" [slider ", slider->Value(), "]");
    if (const PointerIcon* pointer = object.GetComponent<PointerIcon>();
        pointer != nullptr && pointer->IsActiveAndEnabled())
        line += pointer->isShown ? " [pointer shown]" : " [pointer hidden]";
    return line;
}

void Collect(const engine::SceneObject& object, int depth, std::vector<std::string>& lines) {
    // An inactive object ends the walk here, so its children are left out with it.
    if (!object.ActiveInHierarchy()) return;
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + Describe(object));
    // Children are not tested with IsUi: below a UI root, plain objects get a line too, which
    // keeps the indentation true to the hierarchy.
    for (const engine::Transform* child : object.GetTransform().Children())
        Collect(child->Owner(), depth + 1, lines);
}

// UI roots below objects that are not UI (a canvas under a manager's object) are found too.
void CollectRoots(const engine::SceneObject& object, std::vector<std::string>& lines) {
    if (!object.ActiveInHierarchy()) return;
    if (IsUi(object)) {
        // Depth restarts at 0, so a canvas found three levels down still begins at the left edge.
        Collect(object, 0, lines);
        // Collect has already covered everything below; going on would list nested UI objects a
        // second time.
        return;
    }
    for (const engine::Transform* child : object.GetTransform().Children())
        CollectRoots(child->Owner(), lines);
}

} // namespace

std::vector<std::string> VisibleUiLines(const engine::SceneManager& scenes) {
    std::vector<std::string> lines;
    for (const engine::Scene* scene : scenes.AllScenes())
        for (const engine::SceneObject* root : scene->RootObjects())
            CollectRoots(*root, lines);
    return lines;
}
