#pragma once

#include "engine/events/Signal.h"
#include "game/core/base/GameUIView.h"

// Tells the player the home base was destroyed; planned by the home base and shown by a
// menu-open task of the game flow.
class BaseAttackedPopup : public GameUIView<BaseAttackedPopup> {
public:
    static constexpr float FadeSeconds = 0.4f;

    bool planedForShowing = false;
    engine::Signal<> OnBaseAttackPopupShown;

    void PlanPopupForShowing() { planedForShowing = true; }
    // Clears the plan, raises OnBaseAttackPopupShown and fades in over 0.4 s.
    // FIXME: the particles container comes with the base page.
    void ShowPopup();
    // At once when forced, else over 0.4 s.
    void ClosePopup(bool force);
};
