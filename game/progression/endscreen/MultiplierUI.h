#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"

namespace engine {
class RectTransform;
class SceneObject;
class Text;
class Transform;
} // namespace engine

// The end screen's multiply offer: the plain x2 button, or (with the remote slider switch on) an
// arrow swinging over the 1.5x, 2x and 3x zones until the multiply button stops it. Either calls
// back with the chosen factor; the end screen then plays the video and grants the multiply.
class MultiplierUI : public engine::Component {
public:
    // Authored
    engine::Handle<engine::Transform> arrowPivot;
    engine::Vector2 arrowMinMaxRot{60.0f, -60.0f}; // z angle at the left (x) and right (y) end
    float arrowMinSpeed = 0.0f;                    // not read
    // Speed in sweep fractions per second by position, as [position, speed] keys (linear).
    std::vector<engine::Vector2> arrowSpeedCurve{{0.0f, 1.0f}, {1.0f, 1.0f}};
    engine::Handle<engine::Text> multiplyFactorText;
    engine::Handle<engine::Text> multiplyAmountText;
    engine::Handle<engine::Text> multiplyGoldAmountText;
    engine::Handle<engine::Text> multiplyLootAmountText;
    engine::Handle<engine::Text> noMultiplyAmountText;
    engine::Handle<engine::Text> noMultiplyGoldAmountText;
    engine::Handle<engine::Text> NoMultiplyLootAmountText;
    engine::Handle<engine::Transform> multiplyGoldContainer;
    engine::Handle<engine::Transform> noMultiplyGoldContainer;
    engine::Handle<engine::SceneObject> noMultiplyLootAmountContainer;
    engine::Handle<engine::SceneObject> multiplyLootAmountContainer;
    engine::Handle<engine::RectTransform> sliderMultiplierWrapperRect;
    engine::Handle<engine::RectTransform> ordinaryMultiplierWrapperRect;
    engine::Handle<engine::RectTransform> multiplyButtonRect;
    engine::Handle<engine::Transform> multiplyX2ButtonTransform;
    engine::Vector2 multiplyButtonHeights{150.0f, 150.0f};  // x: without a loot row, y: with one
    engine::Vector2 multiplyWrapperHeights{400.0f, 480.0f}; // x: without a loot row, y: with one

    static constexpr auto Fields() {
        return engine::JsonFields<MultiplierUI>(
            "MultiplierUI", engine::Field("arrowMinMaxRot", &MultiplierUI::arrowMinMaxRot),
            engine::Field("arrowMinSpeed", &MultiplierUI::arrowMinSpeed),
            engine::Field("arrowSpeedCurve", &MultiplierUI::arrowSpeedCurve, CurveKeys{}),
            engine::Field("multiplyButtonHeights", &MultiplierUI::multiplyButtonHeights),
            engine::Field("multiplyWrapperHeights", &MultiplierUI::multiplyWrapperHeights));
    }

    void Show();
    void Hide();
    // Keeps the callback and pulses the x2 button for ever.
    void ShowMultiplyX2Button(std::function<void(float)> onMultiplyClickCallback);
    // Both loot rows shown or hidden, and the heights of the arrow form for either.
    void ToggleLootAvailabilitState(bool activate);
    // The arrow form's amounts and callback; the arrow starts swinging from the left end.
    void StartArrow(int initialRewardAmount, int initialLootRewardAmount, int initialGoldRewardAmount,
                    std::function<void(float)> onMultiplyClickCallback);
    // The arrow form's multiply button: stops the arrow and calls back with the factor under it.
    void OnMultiplyBtnClick();
    // The plain x2 button.
    void OnMultiply2BtnClicked();
    void StopArrowMovement();

    // The factor of an arrow position: 1.5 at the ends (to 0.2 and from 0.8), 2 beside them
    // (to 0.4 and from 0.6), 3 in the middle.
    static float FactorAt(float percent);
    // The arrow's speed at a position, from the authored keys (their ends hold beyond them).
    float SpeedAt(float percent) const;

    float CurrentArrowPercent() const { return _currentArrowPercent; }
    float MultiplyAmount() const { return _multiplyAmount; }
    bool IsArrowMoving() const { return _arrowMovementRoutineC.IsRunning(); }

protected:
    // The first activation picks the form (the remote slider switch).
    void Awake() override;
    // The x2 button's endless pulse stops with the offer (the arrow's routine stops by itself).
    void OnDisable() override;

private:
    engine::Routine ArrowMovementRoutine();
    void ShowAmountsFor(float factor);

    std::function<void(float)> _onMultiplyClickedCallback;
    int _initialRewardAmount = 0;
    int _initialLootRewardAmount = 0;
    int _initialGoldRewardAmount = 0;
    float _currentArrowPercent = 0.0f;
    float _multiplyAmount = 1.5f;
    float _shownFactor = 0.0f; // the factor the texts show; 0 before the first
    engine::RoutineHandle _arrowMovementRoutineC;
};
