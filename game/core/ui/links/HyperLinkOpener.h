#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

// Opens the link a player taps in the rich-text label on the same object: the link's id is the
// address (opened through UrlOpener, so only http(s) addresses open).
class HyperLinkOpener : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
