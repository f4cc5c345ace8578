/*
 * Passes a click on a tab to its group, which does the selecting.
 */
#include "game/core/ui/layout/TabLayoutButton.h"

#include "game/core/ui/layout/TabLayoutGroup.h"

void TabLayoutButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (TabLayoutGroup* group = tabGroup.Get()) group->OnTabSelected(*this);
}
