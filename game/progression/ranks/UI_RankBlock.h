#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class Text;
} // namespace engine

// A small static rank badge: fills itself with the saved rank when it starts.
class UI_RankBlock : public engine::Component {
public:
    engine::Handle<engine::Text> amountText; // may be absent
    engine::Handle<engine::Image> icon;
    bool isInitialized = false; // set when filled, cleared when disabled; not read

    // The badge's button: nothing.
    void OnClick() {}

protected:
    void Start() override;
    void OnDisable() override { isInitialized = false; }
};
