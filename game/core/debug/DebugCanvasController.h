#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Text;
}

// Opens and closes the debug settings panel and switches between its pages.
class DebugCanvasController : public engine::Component {
public:
    void HidePanel();
    void OpenPanel();
    void PanelToggleClicked(); // bound to the open/close button
    void OpenView(int pageIndex);
    void TransparentDebugMenuOpenCloseButton(bool transparent);

    engine::Handle<engine::SceneObject> settingsPanel;
    engine::Handle<engine::Text> openText;
    engine::Handle<engine::Text> closeText;
    std::vector<engine::Handle<engine::SceneObject>> settingsViews;

protected:
    void Start() override;
};
