#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class ScrollRect;
class SceneObject;
} // namespace engine

class UI_MenuPage;
class UI_footerPageBtn;

// The skill page: when it opens, the popup closes and the page centres the next skill to buy.
class SkillPageUI : public MonoManager<SkillPageUI> {
public:
    static constexpr float FocusDelaySeconds = 0.02f;

    engine::Handle<UI_footerPageBtn> skillPageFooterButton;
    engine::Handle<engine::SceneObject> skillPageLockedFooterButton;
    engine::Handle<engine::ScrollRect> _scrollView;
    engine::Handle<UI_MenuPage> page; // the menu page it listens to

    void PageToggled(bool active);
    void ToggleFooterButton(bool show);

protected:
    void Start() override;

private:
    bool prevActiveState = false;
    engine::Subscription pageToggled;
};
