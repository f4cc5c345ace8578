#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/BattleSupportAutopilot.h"
#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Object.h"

namespace engine {
class Input;
class Transform;
} // namespace engine

class AircraftController;
class EnemyRocketController;

// Plays a running battle as a player would, through the input system only: one finger holds the
// fire button down, another holds a drag on the touch area that turns the turret toward the
// nearest enemy rocket in flight, else the nearest enemy unit in view (leading it by the shot's
// flight time). Prints one line per wave started and cleared, per kill, per drone attack and
// helper turret kill, per enemy rocket launched and shot down, per hit the turret takes (with its
// health left) and for the result with what the battle paid.
class BattleAutopilot {
public:
    static constexpr int AimFinger = 1;
    static constexpr int FireFinger = 2;
    static constexpr float MaxPointerOffset = 900.0f; // pixels from where the drag began
    static constexpr float TurnGain = 0.4f;           // share of the aim error turned per frame
    static constexpr float ShotSpeed = 580.0f;        // of the default cannon's shells, units per second
    static constexpr int MoveEveryFrames = 4;         // the finger is moved at most this often
    static constexpr float FingerStep = 16.0f;        // pixels between the finger's resting points

    using Print = std::function<void(const std::string&)>;

    BattleAutopilot(engine::Input& input, Print print);
    ~BattleAutopilot();
    BattleAutopilot(const BattleAutopilot&) = delete;
    BattleAutopilot& operator=(const BattleAutopilot&) = delete;

    // One frame of play; false once the battle is over (or gone).
    bool Step();
    // Set once the battle ended: whether it was won.
    const std::optional<bool>& Won() const { return won; }

private:
    void SubscribeEnemyFire();
    void PressFire();
    void Aim();
    void ReleaseFingers();
    // One line per drone attack and per kill of the helper turret.
    void FollowSupport();
    AircraftController* PickTarget(engine::Vector3 gun, engine::Vector3 look);
    const engine::Transform* PickRocket(engine::Vector3 gun);

    engine::Input& input;
    Print print;
    BattleSupportAutopilot support{input, print};
    engine::SubscriptionSet events;
    std::optional<bool> won;
    bool firePressed = false;
    bool aimPressed = false;
    engine::Vector2 firePoint;
    engine::Vector2 aimStart;
    engine::Vector2 aimAt;
    engine::Handle<AircraftController> target;
    engine::Handle<EnemyRocketController> rocket; // aimed at before any unit
    engine::Vector3 lastTargetPosition;
    bool hasLastPosition = false;
    int framesSinceMove = 0;
};
