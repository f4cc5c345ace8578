#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class Image;
class RectTransform;
class SceneObject;
} // namespace engine

// One tab button of the home menu's footer, tied to one page. It shows as focused while its page
// is the open one (following the menu's page-open event from its start for as long as it
// lives), opens its page when clicked, and carries the new-item and mark badges.
class UI_footerPageBtn : public engine::Component {
public:
    static constexpr float AnimationSeconds = 0.3f;
    static constexpr float FocusedIconY = 64.0f;
    static constexpr float UnfocusedIconY = 10.0f;
    static constexpr float FocusedIconScale = 1.0f;
    static constexpr float UnfocusedIconScale = 0.8f;

    MenuPage parentPage = MenuPage::MapPage;
    engine::Handle<engine::RectTransform> buttonRectTrans; // authored, not read
    engine::Handle<engine::SceneObject> titleText;         // caption, shown only while focused
    engine::Handle<engine::RectTransform> iconGo;
    engine::Handle<engine::Image> iconImg;
    engine::Handle<engine::Image> focusImg;
    engine::Color iconUnfocusedColor{0.6f, 0.6f, 0.6f, 1.0f};
    engine::Handle<engine::SceneObject> newNotificationIcon;
    engine::Handle<engine::SceneObject> markNotificationIcon;
    bool activeTab = false;
    // Authored alike for every tab (the builder sets the others).
    static constexpr auto Fields() {
        return engine::JsonFields<UI_footerPageBtn>(
            "UI_footerPageBtn", engine::Field("iconUnfocusedColor", &UI_footerPageBtn::iconUnfocusedColor));
    }

    // Page events
    void OnMenuPageOpened(MenuPage page, bool force, MenuPage defaultRequestedPage);
    // Bound to the button on the same object: focuses at once (animated) and opens the page
    // unless it is already the open one.
    void OnBtnClick();

    // Focus: the highlight, icon position and caption switch at once when forced, else over
    // 0.3 s; the icon's scale always takes 0.3 s.
    void ToggleState(bool focus, bool force);
    void MakeFocused(bool force) { ToggleState(true, force); }
    void MakeNotFocused(bool force) { ToggleState(false, force); }

    // Badges: the new-item badge hides the mark; the mark cannot come on while it shows.
    void ToggleNewNotificationIcon(bool activate);
    void ToggleMarkNotificationIcon(bool activate);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Subscription pageOpened;
    engine::Subscription buttonClick;
};
