#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

class PageContent;

// One panel of a PageGroup.
class Page : public engine::Component {
public:
    engine::Handle<PageContent> pageContent;

    // Recomputes the content's height.
    void InitPage();
    void ShowPage() { Owner().SetActive(true); }
    void HidePage() { Owner().SetActive(false); }
};
