#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

class ArmoryCardController;

// One stat row of the card popup: the stat's label, its value now and at the next level (or
// the max mark at the highest level).
class ArmoryPopupUpgradeFeature : public engine::Component {
public:
    static constexpr const char* TemplateName = "ArmoryPopupUpgradeFeature";

    engine::Handle<engine::Text> upgradeFeatureNameText;
    engine::Handle<engine::Text> upgradeCurrentValueText;
    engine::Handle<engine::Text> upgradeNextValueText;
    engine::Handle<engine::SceneObject> nextUpgradeValueContainer;
    engine::Handle<engine::SceneObject> maxUpgradeValueContainer;

    void UpdateState(const ArmoryCardController& card, int featureIndex);

    // A float as its general text form: the shortest text that reads back as the same value.
    static std::string GeneralText(float value);
};
