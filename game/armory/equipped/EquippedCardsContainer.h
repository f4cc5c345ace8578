#pragma once

#include <vector>

#include "engine/events/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class SceneObject;
class Text;
} // namespace engine

class ArmoryCardController;
class ConsumableMissilesCard;

// The home screen's row of what goes into battle: read-only copies of the equipped gun,
// ammunition, missile, drone and helper cards, the consumable-missile card, and the total power.
// It is rebuilt every time it becomes visible and whenever a trial card comes or goes.
//
// The total shown is always the row's own sum (gun, missile, drone and helper cards, the
// ammunition card not counted), also when the armory announces a power change, so the number
// does not depend on which path drew it last.
class EquippedCardsContainer : public engine::Component {
public:
    // Authored
    engine::Handle<engine::HorizontalLayoutGroup> horizontalLayoutGroup;
    engine::Handle<engine::RectTransform> layoutTransform;
    engine::Handle<engine::SceneObject> systemCardContainer;
    engine::Handle<engine::SceneObject> ammoCardContainer;
    engine::Handle<engine::SceneObject> missileCardContainer;
    engine::Handle<engine::SceneObject> droneCardContainer;
    engine::Handle<engine::SceneObject> helperCardContainer;
    engine::Handle<engine::SceneObject> consumableMissilesCardContainer;
    engine::Handle<ConsumableMissilesCard> consumableMissilesCard;
    engine::Handle<engine::SceneObject> totalPowerContainer;
    engine::Handle<engine::Text> totalPowerText;

    // Run-time
    int CardCount() const { return cardCount; }
    const std::vector<engine::Handle<ArmoryCardController>>& CardsReadyForBattle() const {
        return _cardsReadyForBattle;
    }
    ArmoryCardController* SystemCardPreview() const;

    void UpdateCards();
    void DestroyPreviousCards();
    void VisualizeTotalPower();
    // An announced change: the row shows its own sum (see above), not `total`.
    void VisualizeTotalPower(int total, int delta);
    // The sum shown: CalculatePower over the equipped gun, missile, drone and helper cards.
    int OwnTotalPower() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    ArmoryCardController* MakeCopy(ArmoryCardController& source, engine::SceneObject& slot);

    std::vector<engine::Handle<ArmoryCardController>> _cardsReadyForBattle;
    engine::Handle<ArmoryCardController> _systemCardPreview;
    engine::Handle<ArmoryCardController> _ammoCardPreview;
    engine::Handle<ArmoryCardController> _missileCardPreview;
    engine::Handle<ArmoryCardController> _droneCardPreview;
    engine::Handle<ArmoryCardController> _helperCardPreview;
    int cardCount = 0;
    engine::SubscriptionSet armoryEvents;
};
