#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
class Image;
} // namespace engine

// The diamond counter: counts to each new amount over 0.5 s; hidden while skills are off.
// A tap opens the shop at its diamond packs.
class DiamondsAmountBlock : public engine::Component {
public:
    static constexpr float CountSeconds = 0.5f;

    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::Image> icon;

    bool IsInitialized() const { return isInitialized; }
    void OnClick();

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnDiamondsUpdated(int amount);

    bool isInitialized = false;
    int shown = 0;
    engine::Subscription diamondsUpdate;
};
