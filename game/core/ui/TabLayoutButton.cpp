#include "game/core/ui/TabLayoutButton.h"

#include "game/core/ui/TabLayoutGroup.h"

void TabLayoutButton::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (TabLayoutGroup* group = tabGroup.Get()) group->OnTabSelected(*this);
}
