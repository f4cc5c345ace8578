#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

class ArmoryCardController;
class WeaponSkinItem;

// The skin list of the card popup: one tile per skin of the card, in list order, made from the
// tile template under the content rectangle and handed to the card's skin handler.
class WeaponSkinGridView : public engine::Component {
public:
    // Authored
    engine::Handle<engine::ScrollRect> scrollView;
    engine::Handle<engine::RectTransform> content;
    std::string skinItemTemplate = "WeaponSkinItem";

    const std::vector<engine::Handle<WeaponSkinItem>>& Items() const { return items; }

    void InitSkins(ArmoryCardController& card);
    void DeleteSkins();

private:
    std::vector<engine::Handle<WeaponSkinItem>> items;
};
