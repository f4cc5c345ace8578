#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

// The skip-it counter. From its start it follows the saved amount for as long as it lives,
// counting the label from the number it shows to the new amount over 0.5 s.
class SkipitsAmountBlock : public engine::Component {
public:
    static constexpr float CountSeconds = 0.5f;

    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Transform> icon; // authored, not read
    bool isInitialized = false;

    // Opens the shop page.
    void OnSkipitsAddBtnClick();

protected:
    void Start() override;
    void OnDisable() override { isInitialized = false; }

private:
    void CountToAmount();

    engine::Subscription amountUpdates;
};
