/*
 * Keeps a footer button in step with the open page and shows its two badges. Awake hides the
 * badges and binds the click; Start subscribes to the menu and takes over its current page. Clicks
 * and page events both end in ToggleState, which first stops the running tweens, so repeated calls
 * with the same focus are harmless to the final look.
 */
#include "game/core/ui/menu/UI_footerPageBtn.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/menu/UI_Menu.h"

void UI_footerPageBtn::Awake() {
    if (engine::SceneObject* badge = newNotificationIcon.Get()) badge->SetActive(false);
    if (engine::SceneObject* badge = markNotificationIcon.Get()) badge->SetActive(false);
    if (engine::Button* button = GetComponent<engine::Button>())
        buttonClick = button->OnClick().Subscribe([this] { OnBtnClick(); });
}

// Without a menu the button keeps its authored look and follows no page.
void UI_footerPageBtn::Start() {
    UI_Menu* menu = UI_Menu::Instance();
    if (menu == nullptr) return;
    pageOpened = menu->OnMenuPageOpened.Subscribe(
        [this](MenuPage page, bool force, MenuPage requested) { OnMenuPageOpened(page, force, requested); });
    // Pages opened before the subscription raised no event here, so the state is read from the
    // menu once, without the fade.
    ToggleState(menu->currentActivePage == parentPage, true);
}

void UI_footerPageBtn::OnMenuPageOpened(MenuPage page, bool force, MenuPage /*defaultRequestedPage*/) {
    ToggleState(page == parentPage, force);
}

// When the page changes, the menu's event comes back to this button too and restarts the same
// animation; the other buttons lose their focus through that event. A click on the open page only
// repeats the animation here.
void UI_footerPageBtn::OnBtnClick() {
    ToggleState(true, false);
    UI_Menu* menu = UI_Menu::Instance();
    if (menu != nullptr && menu->currentActivePage != parentPage) menu->OpenPage(parentPage, false);
}

void UI_footerPageBtn::ToggleState(bool focus, bool force) {
    if (engine::Image* highlight = focusImg.Get()) {
        engine::Tweens::KillTweensOf(highlight);
        const float alpha = focus ? 1.0f : 0.0f;
        if (force)
            highlight->SetAlpha(alpha);
        else
            engine::Tweens::Fade(*highlight, alpha, AnimationSeconds);
    }
    if (engine::Image* icon = iconImg.Get())
        icon->SetColor(focus ? engine::Color::White() : iconUnfocusedColor);
    if (engine::RectTransform* icon = iconGo.Get()) {
        // Must come before both the move and the scale below: they target the same object, so
        // stopping its tweens later would also cut off the one just started.
        engine::Tweens::KillTweensOf(icon);
        const float y = focus ? FocusedIconY : UnfocusedIconY;
        // Only y is changed; x stays where the layout put it.
        if (force)
            icon->SetAnchoredPosition({icon->AnchoredPosition().x, y});
        else
            engine::Tweens::AnchorPosY(*icon, y, AnimationSeconds);
        const float scale = focus ? FocusedIconScale : UnfocusedIconScale;
        // One() times the factor scales all three axes alike, to 0.8 when unfocused. It starts
        // from the present scale, so an interrupted change goes on without a jump.
        engine::Tweens::Scale(*icon, engine::Vector3::One() * scale, AnimationSeconds);
    }
    if (engine::SceneObject* caption = titleText.Get()) caption->SetActive(focus);
    activeTab = focus;
}

// Turning this badge off does not bring back a mark it had hidden; that takes another
// ToggleMarkNotificationIcon(true).
void UI_footerPageBtn::ToggleNewNotificationIcon(bool activate) {
    if (engine::SceneObject* badge = newNotificationIcon.Get()) badge->SetActive(activate);
    if (activate)
        if (engine::SceneObject* mark = markNotificationIcon.Get()) mark->SetActive(false);
}

void UI_footerPageBtn::ToggleMarkNotificationIcon(bool activate) {
    const engine::SceneObject* badge = newNotificationIcon.Get();
    // Only switching on is blocked; switching the mark off goes through in any case.
    if (activate && badge != nullptr && badge->ActiveSelf()) return;
    if (engine::SceneObject* mark = markNotificationIcon.Get()) mark->SetActive(activate);
}
