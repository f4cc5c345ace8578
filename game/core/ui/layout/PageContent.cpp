/*
 * Sizes a page's scrolling content from its child count.
 */
#include "game/core/ui/layout/PageContent.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

void PageContent::CalculatePageHeight() {
    engine::RectTransform* rect = rectTransform.Get();
    if (rect == nullptr) return;
    rect->SetLocalPosition(engine::Vector3::Zero());
    menuItemsAmount = rect->ChildCount();
    // Three items give 3 x 250 = 750, four give 5 x 250 = 1250, and none gives 0.
    const int rows = menuItemsAmount > ItemsWithoutExtraRow ? menuItemsAmount + 1 : menuItemsAmount;
    if (engine::LayoutElement* element = layoutElement.Get())
        element->SetPreferredHeight(static_cast<float>(rows) * ItemHeight);
}
