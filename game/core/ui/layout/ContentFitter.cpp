/*
 * Applies the left and right padding that suits the recorded screen shape, once.
 */
#include "game/core/ui/layout/ContentFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "game/core/ui/layout/ScreenData.h"

void ContentFitter::Start() {
    engine::LayoutGroup* group = layoutGroup.Get();
    if (group == nullptr) return;
    const float side =
        ScreenData::DeviceScreenType == ScreenData::ScreenType::Tablet ? tabletPadding : mobilePadding;
    // Starts from the group's current padding so that top and bottom keep their values.
    engine::RectOffset padding = group->Padding();
    padding.left = side;
    padding.right = side;
    group->SetPadding(padding);
}
