/*
 * Runs the armory page around its cards: section counters, section visibility, scrolling and the
 * reaction to the page being opened or left. Start connects it to the menu page above it, whose
 * toggles reach PageToggled and are passed on through the page's own signal when the state
 * changes. The manager-style setters just write to labels and containers, and skip those that are
 * absent.
 */
#include "game/armory/screens/ArmoryPageUI.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/ui/currency/CurrencyAmountBlock.h"
#include "game/core/ui/menu/UI_MenuPage.h"
#include "game/core/ui/menu/UI_footerPageBtn.h"
#include "game/core/utilities/Utilities.h"

namespace {

// Writes the two numbers as a pair, so 3 of 12 reads "3/12". The totals are not checked here.
void SetCounter(const engine::Handle<engine::Text>& label, int unlockedAmount, int totalAmount) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, engine::Str(unlockedAmount, "/", totalAmount),
                                             ScriptLocalization::fonts());
}

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

} // namespace

void ArmoryPageUI::Start() {
    if (!Brevanta::Armory::ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable)
        if (CurrencyAmountBlock* gold = goldsBlock.Get()) gold->Owner().SetActive(false);
    // Without a menu page among its parents the component still works, but it gets no toggles from
    // here.
    if (UI_MenuPage* page = Owner().GetComponentInParent<UI_MenuPage>()) {
        const engine::Handle<ArmoryPageUI> self(this);
        menuPageToggled = page->OnPageToggled.Subscribe([self](bool focused) {
            if (ArmoryPageUI* armory = self.Get()) armory->PageToggled(focused);
        });
    }
}

void ArmoryPageUI::PageToggled(bool activate) {
    // Repeated values are dropped: true, true, false after an inactive start emits twice. The
    // footer's new mark is cleared on leaving as well as on entering.
    if (activate != prevActiveState) {
        if (UI_footerPageBtn* footer = armoryPageFooterBtn.Get()) footer->ToggleNewNotificationIcon(false);
        OnPageToggled.Emit(activate);
    }
    // Updated after the signal, so listeners that run during Emit still meet the old state.
    prevActiveState = activate;
}

void ArmoryPageUI::UpdateSystemsUnlockedAmount(int unlockedAmount, int totalAmount) {
    SetCounter(systemsUnlockedAmount, unlockedAmount, totalAmount);
}

void ArmoryPageUI::UpdateMissilesUnlockedAmount(int unlockedAmount, int totalAmount) {
    SetCounter(missilesUnlockedAmount, unlockedAmount, totalAmount);
}

void ArmoryPageUI::UpdateDronesUnlockedAmount(int unlockedAmount, int totalAmount) {
    SetCounter(dronesUnlockedAmount, unlockedAmount, totalAmount);
}

void ArmoryPageUI::UpdateHelpersUnlockedAmount(int unlockedAmount, int totalAmount) {
    SetCounter(helpersUnlockedAmount, unlockedAmount, totalAmount);
}

void ArmoryPageUI::RebuildLayoutGroups() {
    for (const auto& handle : recalculationLayoutGroups)
        if (engine::LayoutGroup* group = handle.Get()) {
            // The width pass comes before the height pass, since heights can depend on widths, and
            // the rebuild then applies both. Groups are handled in list order, so an inner group
            // should stand before the outer one that measures it.
            group->CalculateLayoutInputHorizontal();
            group->CalculateLayoutInputVertical();
            engine::LayoutRebuilder::ForceRebuild(group->Owner().GetTransformAs<engine::RectTransform>());
        }
}

// Scrolls to the section of the card's kind, not to the card itself: a drone card leads to the
// drone counter. A missing label leaves the anchor empty, and the delayed step then does nothing.
void ArmoryPageUI::ScrollToCard(const ArmoryCardController& card) {
    engine::Handle<engine::RectTransform> anchor;
    const auto anchorOf = [](const engine::Handle<engine::Text>& label) {
        engine::Text* text = label.Get();
        return text != nullptr ? engine::Handle<engine::RectTransform>(
                                     &text->Owner().GetTransformAs<engine::RectTransform>())
                               : engine::Handle<engine::RectTransform>();
    };
    switch (card.Kind()) {
    case CardConfig::CardType::gun:
        anchor = anchorOf(systemsUnlockedAmount);
        break;
    case CardConfig::CardType::missile:
        anchor = anchorOf(missilesUnlockedAmount);
        break;
    case CardConfig::CardType::drone:
        anchor = anchorOf(dronesUnlockedAmount);
        break;
    case CardConfig::CardType::helper:
        anchor = anchorOf(helpersUnlockedAmount);
        break;
    case CardConfig::CardType::bullet:
        // Bullets have no counter: the section itself is the anchor.
        if (engine::SceneObject* bullets = bulletsContainer.Get())
            anchor = engine::Handle<engine::RectTransform>(&bullets->GetTransformAs<engine::RectTransform>());
        break;
    }
    const engine::Handle<engine::ScrollRect> scroll = pageScrollRect;
    // Delayed so that the layout can settle before the position is read. Both objects are looked
    // up again at that time, as either may have been destroyed.
    Utilities::Invoke(
        *this,
        [scroll, anchor] {
            engine::ScrollRect* view = scroll.Get();
            const engine::RectTransform* item = anchor.Get();
            if (view != nullptr && item != nullptr) Utilities::FocusOnItem(*view, *item);
        },
        ScrollDelaySeconds);
}

void ArmoryPageUI::ScrollToPercent(float percent) {
    // Despite the name this is a fraction that is passed on unchanged: half way is 0.5, not 50.
    if (engine::ScrollRect* scroll = pageScrollRect.Get()) scroll->SetVerticalNormalizedPosition(percent);
}

// Gives the position of the currency's icon. A missing block or icon yields a default vector,
// while a currency other than gold bars and coins throws, so callers must pass one of those two.
engine::Vector3 ArmoryPageUI::GetCurrencyContainerPosition(CurrencyType currency) const {
    const CurrencyAmountBlock* block = nullptr;
    if (currency == CurrencyType::GoldBar)
        block = goldsBlock.Get();
    else if (currency == CurrencyType::Coin)
        block = coinsBlock.Get();
    else
        throw std::out_of_range("cardConfigPurchaseCurrencyType");
    const engine::Transform* icon = block != nullptr ? block->currencyIcon.Get() : nullptr;
    return icon != nullptr ? icon->Position() : engine::Vector3();
}

void ArmoryPageUI::SetMissilesContainerState(bool active) {
    SetActive(missilesContainer, active);
}

void ArmoryPageUI::SetDronesContainerState(bool active) {
    SetActive(dronesContainer, active);
}

void ArmoryPageUI::SetHelpersContainerState(bool active) {
    SetActive(helpersContainer, active);
}
