#pragma once

#include "engine/events/Signal.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A push button: a left click on an operable button raises OnClick.
class Button : public Selectable, public IPointerClickHandler {
public:
    Signal<>& OnClick() { return onClick; }
    void OnPointerClick(PointerEventData& eventData) override;

private:
    Signal<> onClick;
};

} // namespace engine
