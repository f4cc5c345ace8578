#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/GameTypes.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
} // namespace engine

// One numbered level button of the mission map. It looks locked, current or completed by its
// level against the map's current level; only the current one shows its pressable part, which
// starts the next defence battle. Boss buttons carry the gold-bar reward badge while gold bars
// are in use.
class LevelButtonController : public engine::Component {
public:
    // Authored references
    engine::Handle<engine::SceneObject> goldRewardContainer;
    engine::Handle<engine::Image> goldRewardContainerBackground;
    engine::Handle<engine::Text> goldRewardText;
    engine::Handle<engine::SceneObject> bossBackgroundContainer;
    engine::Handle<engine::SceneObject> bonusBackgroundContainer;
    engine::Handle<engine::SceneObject> missionActiveBackgroundContainer;
    engine::Handle<engine::SceneObject> missionDisabledBackgroundContainer;
    engine::Handle<engine::SceneObject> completedBackgroundContainer;
    engine::Handle<engine::Image> missionIcon;
    engine::Handle<engine::Image> missionCompletedIcon;
    engine::Handle<engine::Image> bossIcon;
    engine::Handle<engine::Image> bonusIcon;
    engine::Handle<engine::SceneObject> triangleContainer;
    engine::Handle<engine::Image> leftTriangle;
    engine::Handle<engine::Image> rightTriangle;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Text> _levelText;
    std::vector<engine::Handle<engine::Image>> _dots; // the path dots that lead to this button

    // Authored colours
    engine::Color goldRewardContainerNormalColor = engine::Color::White();
    engine::Color goldRewardContainerActiveColor = engine::Color::White();
    engine::Color bossIconNormalColor = engine::Color::White();
    engine::Color bossIconCompletedColor = engine::Color::White();
    engine::Color bonusIconNormalColor = engine::Color::White();
    engine::Color bonusIconCompletedColor = engine::Color::White();
    engine::Color missionTriangleColor = engine::Color::White();
    engine::Color bossTriangleColor = engine::Color::White();
    engine::Color bonusTriangleColor = engine::Color::White();
    engine::Color missionActiveColor = engine::Color::White();
    engine::Color missionDisabledColor = engine::Color::White();
    engine::Color bossTextColor = engine::Color::White();
    engine::Color bonusTextColor = engine::Color::White();
    engine::Color completedTextColor = engine::Color::White();
    engine::Color dotsPassedColor = engine::Color::White();

    static constexpr auto Fields() {
        using C = LevelButtonController;
        return engine::JsonFields<C>(
            "LevelButtonController",
            engine::Field("goldRewardContainerNormalColor", &C::goldRewardContainerNormalColor),
            engine::Field("goldRewardContainerActiveColor", &C::goldRewardContainerActiveColor),
            engine::Field("bossIconNormalColor", &C::bossIconNormalColor),
            engine::Field("bossIconCompletedColor", &C::bossIconCompletedColor),
            engine::Field("bonusIconNormalColor", &C::bonusIconNormalColor),
            engine::Field("bonusIconCompletedColor", &C::bonusIconCompletedColor),
            engine::Field("missionTriangleColor", &C::missionTriangleColor),
            engine::Field("bossTriangleColor", &C::bossTriangleColor),
            engine::Field("bonusTriangleColor", &C::bonusTriangleColor),
            engine::Field("missionActiveColor", &C::missionActiveColor),
            engine::Field("missionDisabledColor", &C::missionDisabledColor),
            engine::Field("bossTextColor", &C::bossTextColor),
            engine::Field("bonusTextColor", &C::bonusTextColor),
            engine::Field("completedTextColor", &C::completedTextColor),
            engine::Field("dotsPassedColor", &C::dotsPassedColor));
    }

    // Sets the label, the boss reward badge and the look. bossGoldAmount: the gold of the next
    // boss level, shown on a boss badge while gold bars are in use.
    void Initialize(int level, BattleOpponentType opponentType, int bossGoldAmount);
    // The locked, current or completed look against the map's current level.
    void UpdateState();
    // The pressable part: starts the next defence battle.
    void OnClick();

    int Level() const { return _level; }
    BattleOpponentType OpponentType() const { return _opponentType; }

private:
    int _level = 0;
    BattleOpponentType _opponentType = BattleOpponentType::Bot;
};
