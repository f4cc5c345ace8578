#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"

namespace engine {
class SceneObject;
}

// A start button of the upcoming battle of one mode (the mission map page's is a defence one). A
// defence button shows exactly one badge for the upcoming battle's opponent type; a tap starts the
// battle through the game flow, or, in debug mode with the level picker's switch on, opens the
// developer level picker instead.
class BattleStartButton : public engine::Component {
public:
    // Authored
    GameplayType GameplayTypeToStart = GameplayType::Defence;
    engine::Handle<engine::SceneObject> botContainer;
    engine::Handle<engine::SceneObject> bossContainer;
    engine::Handle<engine::SceneObject> bonusContainer;

    // Only for a defence button: the badge of the upcoming battle's opponent type, the others
    // hidden. Buttons of other modes are left as they are.
    void UpdateState();
    void OnBattleBtnClick();
};
