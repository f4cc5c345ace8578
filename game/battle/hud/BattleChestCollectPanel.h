#pragma once

#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class RectTransform;
}

// The "chest found" panel that slides in from the screen's right edge for a moment.
class BattleChestCollectPanel : public MonoManager<BattleChestCollectPanel> {
public:
    static constexpr float ShownX = -443.0f;
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float StaySeconds = 1.5f;

    engine::Handle<engine::RectTransform> _rectTransform;

    // Hidden, at rest at x 0.
    void Initialize();
    // Slides in, stays, slides back and hides.
    void ShowMessage();
    bool IsShown() const;

protected:
    void Awake() override;
};
