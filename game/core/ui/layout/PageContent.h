#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class LayoutElement;
class RectTransform;
} // namespace engine

// The scrolling content of a Page: its height follows the number of menu items in it.
class PageContent : public engine::Component {
public:
    static constexpr float ItemHeight = 250.0f;
    static constexpr int ItemsWithoutExtraRow = 3; // more items get one extra row of space

    engine::Handle<engine::RectTransform> rectTransform;
    engine::Handle<engine::LayoutElement> layoutElement;
    int menuItemsAmount = 0;

    void InitPageContent() { CalculatePageHeight(); }
    // Back to local position 0; the preferred height is n x 250 for n children, (n + 1) x 250
    // above 3.
    void CalculatePageHeight();
};
