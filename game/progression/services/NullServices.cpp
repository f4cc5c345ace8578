// The services progression owns, declared in GameServices with their null implementations.
#include "game/core/services/GameServiceSlots.h"
#include "game/progression/services/IBattleTally.h"
#include "game/progression/services/IProgressionFlow.h"
#include "game/progression/services/IProgressionModes.h"
#include "game/progression/services/ISecondGunSource.h"

namespace {

// DebugMode is not overridden, so the interface's default answers false. The unnamed namespace
// keeps these class names local to this source file.
class NullFlow final : public IProgressionFlow {
public:
    void StartBattle(GameplayType /*gameplayType*/) override {}
    int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) override { return 0; }
};

class NullModes final : public IProgressionModes {
public:
    ActorManager::ProfileData DuelPlayerProfile() const override { return {}; }
    ActorManager::ProfileData DuelOpponentProfile() const override { return {}; }
    int DuelPlayerKills() const override { return 0; }
    // A factor of 1 leaves a reward multiplied by it unchanged, where 0 would wipe it out.
    float RevengeBattlesRewardMultiplier() const override { return 1.0f; }
    void ShowProfile(engine::SceneObject& /*panel*/, const ActorManager::ProfileData& /*profile*/) override {}
};

// Written totals are dropped: setting 50 coins and reading them back still gives 0.
class NullTally final : public IBattleTally {
public:
    int DestroyedUnitsAmount(EnemyTypes /*kind*/) const override { return 0; }
    int TotalCoinsForDestroyedUnits() const override { return 0; }
    void SetTotalCoinsForDestroyedUnits(int /*coins*/) override {}
    int TotalLootForDestroyedUnits() const override { return 0; }
    void SetTotalLootForDestroyedUnits(int /*loot*/) override {}
    // Empty means that the record holds no speedups at all, which a caller can tell from a set of
    // three zero counts.
    std::optional<SpeedupCounts> CollectedSpeedups() const override { return std::nullopt; }
};

class NullSecondGun final : public ISecondGunSource {
public:
    std::optional<SecondGunInfo> SecondGun() const override { return std::nullopt; }
};

} // namespace

// Ties each interface to the class that stands in for it. A specialization must be declared before
// the first use that would instantiate it, so these lines come before the service lines below. A
// further service needs its null class, its specialization and its service line.
template <> struct GameServiceNull<IProgressionFlow> { using Type = NullFlow; };
template <> struct GameServiceNull<IProgressionModes> { using Type = NullModes; };
template <> struct GameServiceNull<IBattleTally> { using Type = NullTally; };
template <> struct GameServiceNull<ISecondGunSource> { using Type = NullSecondGun; };

FLAK_GAME_SERVICE(IProgressionFlow)
FLAK_GAME_SERVICE(IProgressionModes)
FLAK_GAME_SERVICE(IBattleTally)
FLAK_GAME_SERVICE(ISecondGunSource)
