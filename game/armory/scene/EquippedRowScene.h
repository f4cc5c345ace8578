#pragma once

namespace engine {
class SceneObject;
}

class EquippedCardsContainer;

// The equipped-cards row with its consumable-missile card on a home page, and the missile
// purchase popup over the pages (its fades animate a canvas group).
namespace EquippedRowScene {
EquippedCardsContainer& Build(engine::SceneObject& canvas, engine::SceneObject& page);
}
