#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Object.h"
#include "game/core/base/GameUIView.h"

namespace engine {
class Text;
class Transform;
} // namespace engine

// A short floating message over the current screen: the frame rises for 1 s and the popup
// closes when it arrives; the text fades out over the second half of the given duration.
class SimpleMessagePopup : public GameUIView<SimpleMessagePopup> {
public:
    static constexpr float RiseSeconds = 1.0f;

    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Transform> messageTextContainer;
    float containerMoveOffsetOnY = 100.0f;
    static constexpr auto Fields() {
        return engine::JsonFields<SimpleMessagePopup>(
            "SimpleMessagePopup",
            engine::Field("containerMoveOffsetOnY", &SimpleMessagePopup::containerMoveOffsetOnY));
    }

    // The translated "no video available" text the armory, skin and skill screens show.
    static std::string NoAdVideoAvailableMassage();

    void ShowMessage(const std::string& message, float duration);

protected:
    void Awake() override;

private:
    engine::Vector3 _messageTextContainerStartLocalPosition;
};
