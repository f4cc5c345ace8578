#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
class Text;
} // namespace engine

// One line of the defence win screen's list of destroyed enemy kinds: the kind's name followed by
// " -", and the count, which appears when the line is animated.
class DestroyedEnemyMessage : public engine::Component {
public:
    static constexpr const char* TemplateName = "DestroyedEnemyMessage";

    engine::Handle<engine::SceneObject> container; // the line's visuals, hidden until animated
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> amountText;
    int amount = 0;

    void Initialize(const std::string& enemyName, int destroyedAmount);
    void Animate();
};
