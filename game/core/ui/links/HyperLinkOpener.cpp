/*
 * Turns a click on a label into a link lookup at the pointer position and passes that link's id to
 * UrlOpener.
 */
#include "game/core/ui/links/HyperLinkOpener.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/ui/links/UrlOpener.h"

void HyperLinkOpener::OnPointerClick(engine::PointerEventData& eventData) {
    const engine::Text* label = GetComponent<engine::Text>();
    if (label == nullptr) return;
    // The label sits on a screen-space overlay canvas: no camera.
    const int link = label->FindIntersectingLink(eventData.position, nullptr);
    // A negative index means that no link was hit, and it must not reach the cast to an unsigned
    // index below.
    if (link < 0) return;
    UrlOpener::Open(label->Links()[static_cast<std::size_t>(link)].id);
}
