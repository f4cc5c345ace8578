#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Image;
}

class TabLayoutGroup;

// A tab of a TabLayoutGroup; a click selects it.
class TabLayoutButton : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Handle<TabLayoutGroup> tabGroup;
    engine::Handle<engine::Image> background;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
