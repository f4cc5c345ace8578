#pragma once

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "game/core/base/AuthoredJson.h"
#include "game/core/base/MonoManager.h"
#include "game/progression/ActorManager.h"

namespace engine {
class SceneObject;
}

// Lock state of the attack mode and of duels.
enum class LockStatus { IsHidden = 0, Locked = 1, Unlocked = 2 };

// The attack mode's meta rules in the home scene: when the mode shows up and unlocks (by
// total level), the protected first battles, the stars of a won attack and the opponent chosen
// for the next attack battle.
//
// FIXME: the unlock popup and tutorials, the enemy base's weapon choice and balancing, and the
// running battle's revenge flag come with the attack mode.
class AttackBattleManager : public MonoManager<AttackBattleManager> {
public:
    // A battle environment that becomes available after a number of attack battles.
    struct EnvironmentUnlockBattleAmountPair {
        engine::Handle<engine::SceneObject> battleEnvironmentController; // the environment template
        int unlockBattlesAmount = 0;
        // The saved attack-battle count has reached unlockBattlesAmount.
        bool IsAccessible() const;
    };

    int attackShowUpLevel = 0;    // authored
    int attackUnlockLevel = 0;    // authored
    int attackShowUpLevelV2 = 41; // used when the remote pvpDuelOrder is not 0
    int attackUnlockLevelV2 = 61;
    engine::Vector2 winStartEarningRange; // authored: stars of a won attack are drawn in [x, y]
    float revengeBattlesRewardMultiplier = 2.0f;
    int numberOfGuaranteedWins = 10;
    static constexpr auto Fields() {
        return engine::JsonFields<AttackBattleManager>(
            "AttackBattleManager",
            engine::Field("attackShowUpLevel", &AttackBattleManager::attackShowUpLevel),
            engine::Field("attackUnlockLevel", &AttackBattleManager::attackUnlockLevel),
            engine::Field("winStartEarningRange", &AttackBattleManager::winStartEarningRange),
            engine::Field("revengeBattlesRewardMultiplier",
                          &AttackBattleManager::revengeBattlesRewardMultiplier),
            engine::Field("numberOfGuaranteedWins", &AttackBattleManager::numberOfGuaranteedWins));
    }

    ActorManager::ProfileData chosenEnemyProfileData; // the opponent of the next attack battle
    bool IsPendingToShowUnlockPopup = false;          // the unlock popup waits for the next return home
    bool IsInAttackModeUnlockTutorial = false;

    engine::Signal<LockStatus> OnAttackLockStatusChanged;
    engine::Signal<> OnAttackModeUnlocked;

    // Subscribes to the level updates and the base-attacked popup, then evaluates the lock
    // status for the saved total level.
    void Init();
    // The lock evaluation for a total level number.
    void OnLevelUpdatedHandler(int levelNum);
    // Shows the unlock announcement that was pending.
    void ForceShowAttackModeUnlockPopup();
    void ShowAttackModeUnlockedMessage();
    void OnBaseAttackPopupShownHandler();

    // Properties
    int AttackShowUpLevel() const;
    int AttackUnlockLevel() const;
    LockStatus LockStatusGetter() const { return lockStatus; }
    bool IsAttackModeUnlocked() const;
    bool IsWinGuaranteed() const;
    // FIXME: the running battle record's isRevenge once the battle exists; false until then.
    bool IsInRevengeBattle() const { return false; }

    // Stars of a won attack battle: a whole number drawn in winStartEarningRange, multiplied in
    // a revenge battle.
    int GetEarnedStars() const;

private:
    LockStatus lockStatus = LockStatus::IsHidden;
    engine::Subscription levelUpdated;
    engine::Subscription baseAttackPopupShown;
    engine::Subscription openHomeAfterBattle;
};
