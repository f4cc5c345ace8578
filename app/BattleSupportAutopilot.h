#pragma once

#include <functional>
#include <string>

#include "engine/events/Signal.h"
#include "engine/scene/Object.h"

namespace engine {
class Component;
class Input;
} // namespace engine

class LevelBoosterManager;
class MissileSystemManager;

// The battle support as a player uses it, through taps only: takes a booster of the pre-level
// offer once a reel has stopped, fires the in-battle booster button whenever its cooldown is
// over and a unit is in the wave, and taps the missile button once it is full (or, with
// consumable missiles, while the stock lasts). Prints one line per booster taken or used and per
// missile launched.
class BattleSupportAutopilot {
public:
    static constexpr int TapFinger = 3;

    using Print = std::function<void(const std::string&)>;

    BattleSupportAutopilot(engine::Input& input, Print print);

    // One frame; true while the booster offer is up (the other fingers wait for it to close).
    bool Step();

private:
    void Follow();
    bool TakeBoosterOffer();
    void UseBooster();
    void LaunchMissile();
    bool Tap(const engine::Component& widget);

    engine::Input& input;
    Print print;
    engine::Handle<LevelBoosterManager> followedBoosters;
    engine::Handle<MissileSystemManager> followedMissiles;
    engine::SubscriptionSet events;
};
