#pragma once

#include "engine/events/Signal.h"
#include "game/core/GameTypes.h"

// The game flow as the features below home reach it without including GameManager: its two
// events, whether a battle runs and the start of a battle. GameManager registers itself while it
// lives. With none registered the null flow runs no battle, starts none and never raises its
// events (a subscription made then stays with the null flow).
class IGameFlowEvents {
public:
    virtual ~IGameFlowEvents() = default;

    // GameManager.OnBattleFinished: at the end of every battle, won or lost.
    virtual engine::Signal<>& BattleFinishedEvent() = 0;
    // GameManager.OnOpenHomeAfterBattle: home is back after a battle and every menu-open task has run.
    virtual engine::Signal<>& OpenHomeAfterBattleEvent() = 0;
    virtual bool IsBattling() const = 0;
    virtual void StartBattle(GameplayType gameplayType) = 0;
};

class GameFlowEvents {
public:
    static IGameFlowEvents& Flow();
    // A later registration replaces an earlier one; nullptr drops it.
    static void Register(IGameFlowEvents* flow);
    // Drops the registration when `flow` is the one registered.
    static void Unregister(const IGameFlowEvents* flow);
};
