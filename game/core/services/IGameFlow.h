#pragma once

#include "game/core/GameTypes.h"
#include "game/core/base/OwnedSignal.h"

// The game flow as the layers below home reach it (GameManager, registered in GameServices once
// it has started). The null flow answers Defence, no onboarding level and no boss gold, does
// nothing and never raises its events.
class IGameFlow {
public:
    virtual ~IGameFlow() = default;

    // At the end of every battle, won or lost.
    OwnedSignal<IGameFlow> OnBattleFinished;
    // The home screen is back after a battle and every menu-open task has run.
    OwnedSignal<IGameFlow> OnOpenHomeAfterBattle;

    // The type of the battle started last; Defence before the first.
    virtual GameplayType LastGameplayType() const = 0;
    virtual void OpenHome() = 0;
    // The way home from a battle's end screen.
    virtual void OpenHomeAfterBattle() = 0;
    // Home camera off, canvas drawn by a camera.
    virtual void SetRenderingGameplayMode() = 0;
    virtual void BattleSceneReady() = 0;
    // No ordinary defence level completed yet when the flow started.
    virtual bool IsOnboardingLevel() const = 0;
    // Gold of a boss level: the same boss level number always gives the same amount.
    virtual int GetGoldAmountWithBossNumber(int bossLevelNumber) const = 0;
    // A battle runs from its start until the way home after it; never for a flow that runs none.
    virtual bool IsBattling() const { return false; }
    // Starts a battle of that type (the unlock reveal's "check now"); nothing for a flow that runs none.
    virtual void StartBattle(GameplayType /*gameplayType*/) {}

protected:
    void RaiseBattleFinished() { OnBattleFinished.Emit(); }
    void RaiseOpenHomeAfterBattle() { OnOpenHomeAfterBattle.Emit(); }
};
