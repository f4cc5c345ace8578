#pragma once

// The reward services as the battle asks for them (the progression's side, registered by home
// while the game flow lives). The null services are these defaults: they do nothing.
class IBattleProgression {
public:
    virtual ~IBattleProgression() = default;

    // One card pack picked up in the battle.
    virtual void ChestRewardCollected() {}
    // Stars of a won duel or attack battle, collected on the leaderboard after the battle.
    virtual void SetPrevLevelCollectedStars(int /*stars*/) {}
};
