#pragma once

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/core/base/MonoManager.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

// The consumable-missile card of the equipped row: the stock, counting to each new amount, and a
// buy button that opens the missile purchase popup. A pointing hand shows until the first purchase.
class ConsumableMissilesCard : public MonoManager<ConsumableMissilesCard> {
public:
    static constexpr float CountSeconds = 0.5f;

    engine::Handle<engine::Text> currentMissilesAmountText;
    engine::Handle<engine::SceneObject> handGo;

    void PrintContent(int oldAmount, int newAmount);
    void UpdateState();
    void OnBuyButtonClicked();

protected:
    void Start() override;

private:
    engine::Subscription stockUpdate;
};
