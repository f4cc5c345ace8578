/*
 * Builds the equipped-cards row on a page and the missile purchase popup on the canvas, entirely
 * in code. UiBuilder makes the rectangles, pictures and buttons, and the results are stored in the
 * public fields of the row, card and popup components. Clicks are bound to member functions
 * through handles. The popup comes first and is left inactive; the row is returned to the caller.
 * Positions are centres relative to the parent, so moving a parent moves its whole group.
 */
#include "game/armory/scene/EquippedRowScene.h"

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/equipped/ConsumableMissilesCard.h"
#include "game/armory/equipped/EquippedCardsContainer.h"
#include "game/armory/equipped/MissilePurchasePopup.h"
#include "game/core/ui/UiBuilder.h"
#include "game/core/ui/buttons/ButtonBinding.h"

namespace {

using engine::Handle;
using engine::Vector2;

// Shared by the six slots of the row, the consumable-missile card included.
constexpr Vector2 SlotSize{320.0f, 460.0f};

// Wraps a member function as a click action. It captures a handle instead of a reference, so a
// click that comes after the target is gone finds null and does nothing.
template <class T> std::function<void()> Call(T& target, void (T::*member)()) {
    const Handle<T> handle(&target);
    return [handle, member] {
        if (T* t = handle.Get()) (t->*member)();
    };
}

engine::Text& Label(UiBuilder& ui, const std::string& name, engine::SceneObject& parent, Vector2 center,
                    Vector2 size, const std::string& text = "") {
    return ui.Label(name, parent, center, size, AuthoredText{"", text});
}

// Builds the popup's content under one panel and wires its three buttons to the popup. The two
// purchase buttons sit side by side: 360 wide at x -200 and 200, they cover -380 to -20 and 20 to
// 380, which leaves a gap of 40.
void BuildPopup(UiBuilder& ui, engine::SceneObject& canvas) {
    MissilePurchasePopup& popup =
        ui.FadingView<MissilePurchasePopup>(canvas, "MissilePurchasePopup", "popup_dim");
    engine::SceneObject& root = popup.Owner();
    engine::RectTransform& panel = ui.Rect("Panel", &root, {}, {860, 900});
    ui.Picture(panel, "popup_panel", true);
    engine::SceneObject& p = panel.Owner();
    popup.currentMissilesAmountText = Label(ui, "Stock", p, {0, 300}, {400, 90});
    engine::Button& buy = ui.MakeButton("MissileBuyButton", p, {-200, -200}, {360, 130}, "button_green");
    ButtonBinding::Bind(buy, Call(popup, &MissilePurchasePopup::OnBuyButtonClicked));
    popup.coinBuyTitle = Label(ui, "Title", buy.Owner(), {0, 30}, {340, 50});
    popup.priceText = Label(ui, "Price", buy.Owner(), {20, -25}, {200, 50});
    // A child of the buy button, so it moves and hides with the button, as do the price and the
    // hand.
    engine::RectTransform& coin = ui.Rect("CoinIcon", &buy.Owner(), {-90, -25}, {50, 50});
    ui.Picture(coin, "icon_coin", false);
    popup.coinIcon = coin.Owner();
    popup.coinIconTransform = Handle<engine::Transform>(&coin);
    popup.coinIconEndPointTransform = Handle<engine::Transform>(&coin);
    engine::Button& video = ui.MakeButton("MissileVideoButton", p, {200, -200}, {360, 130}, "button_video");
    ButtonBinding::Bind(video, Call(popup, &MissilePurchasePopup::OnRVButtonClicked));
    popup.rvBuyTitle = Label(ui, "Title", video.Owner(), {0, 0}, {340, 60});
    engine::Button& close =
        ui.MakeButton("MissilePopupCloseButton", p, {360, 380}, {100, 100}, "button_close");
    ButtonBinding::Bind(close, Call(popup, &MissilePurchasePopup::OnCloseBtnClicked));
    engine::RectTransform& hand = ui.Rect("Hand", &buy.Owner(), {80, -80}, {90, 90});
    ui.Picture(hand, "tutorial_hand", false);
    popup.handGo = hand.Owner();
    // Done last, once the fields and bindings are in place. The popup stays hidden until something
    // activates it.
    root.SetActive(false);
}

} // namespace

// Both parents must already be in a scene; the builder works in the page's scene. Each call adds a
// new row and a new popup, so call it once per page and canvas.
EquippedCardsContainer& EquippedRowScene::Build(engine::SceneObject& canvas, engine::SceneObject& page) {
    UiBuilder ui(page.GetScene());
    BuildPopup(ui, canvas);
    engine::RectTransform& rootRect = ui.Rect("EquippedCardsContainer", &page, {0, -360}, {1080, 560});
    EquippedCardsContainer& row = rootRect.Owner().AddComponent<EquippedCardsContainer>();
    // The row covers y -190 to 270 of the 560-high container. The power line at y -250 covers -280
    // to -220, so it ends on the container's lower edge with 30 free above it.
    engine::RectTransform& layout = ui.Rect("Row", &rootRect.Owner(), {0, 40}, {1080, 460});
    row.layoutTransform = layout;
    auto& group = layout.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    row.horizontalLayoutGroup = group;
    // Slots get no position of their own because the layout group places them. The order of the
    // calls below is the order in the row.
    const auto slot = [&](const char* name) -> engine::SceneObject& {
        return ui.Rect(name, &layout.Owner(), {}, SlotSize).Owner();
    };
    row.systemCardContainer = slot("SystemCard");
    row.ammoCardContainer = slot("AmmoCard");
    row.missileCardContainer = slot("MissileCard");
    row.droneCardContainer = slot("DroneCard");
    row.helperCardContainer = slot("HelperCard");
    // Unlike the five slots above, which stay empty containers here, this one is filled at once
    // with its picture, stock text and buy button.
    engine::SceneObject& consumable = slot("ConsumableMissilesCard");
    row.consumableMissilesCardContainer = consumable;
    ui.Picture(consumable.GetTransformAs<engine::RectTransform>(), "card_consumable_missiles", true);
    ConsumableMissilesCard& card = consumable.AddComponent<ConsumableMissilesCard>();
    row.consumableMissilesCard = card;
    card.currentMissilesAmountText = Label(ui, "Stock", consumable, {0, 40}, {280, 90});
    engine::Button& buy =
        ui.MakeButton("ConsumableMissilesBuyButton", consumable, {0, -160}, {280, 100}, "button_green");
    Label(ui, "Caption", buy.Owner(), {}, {260, 60}, "BUY");
    ButtonBinding::Bind(buy, Call(card, &ConsumableMissilesCard::OnBuyButtonClicked));
    engine::RectTransform& hand = ui.Rect("Hand", &buy.Owner(), {80, -60}, {90, 90});
    ui.Picture(hand, "tutorial_hand", false);
    card.handGo = hand.Owner();
    // A child of the container rather than of the row, so the layout group does not treat it as
    // another card.
    engine::SceneObject& power = ui.Rect("TotalPower", &rootRect.Owner(), {0, -250}, {500, 60}).Owner();
    row.totalPowerContainer = power;
    row.totalPowerText = Label(ui, "Text", power, {}, {500, 60});
    return row;
}
