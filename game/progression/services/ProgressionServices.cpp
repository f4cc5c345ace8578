/*
 * Keeps one pointer per service interface and answers with a do-nothing object while none is
 * registered, so callers of Get receive a reference and need no null check. Register and
 * Unregister set and clear the pointer, Has tells a real service from the fallback, and Reset
 * clears all four slots. The registered objects belong to their creators, who must unregister them
 * before they are destroyed.
 */
#include "game/progression/services/ProgressionServices.h"

#include "game/progression/services/IBattleTally.h"
#include "game/progression/services/IProgressionFlow.h"
#include "game/progression/services/IProgressionModes.h"
#include "game/progression/services/ISecondGunSource.h"

namespace {

class NullFlow final : public IProgressionFlow {
public:
    void OpenHomeAfterBattle() override {}
    void StartBattle(GameplayType /*gameplayType*/) override {}
    int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) override { return 0; }
};

class NullModes final : public IProgressionModes {
public:
    ActorManager::ProfileData DuelPlayerProfile() const override { return {}; }
    ActorManager::ProfileData DuelOpponentProfile() const override { return {}; }
    int DuelPlayerKills() const override { return 0; }
    float RevengeBattlesRewardMultiplier() const override { return 1.0f; }
    void ShowProfile(engine::SceneObject& /*panel*/, const ActorManager::ProfileData& /*profile*/) override {}
};

class NullTally final : public IBattleTally {
public:
    int DestroyedUnitsAmount(EnemyTypes /*kind*/) const override { return 0; }
    int TotalCoinsForDestroyedUnits() const override { return 0; }
    void SetTotalCoinsForDestroyedUnits(int /*coins*/) override {}
    int TotalLootForDestroyedUnits() const override { return 0; }
    void SetTotalLootForDestroyedUnits(int /*loot*/) override {}
    std::optional<SpeedupCounts> CollectedSpeedups() const override { return std::nullopt; }
};

class NullSecondGun final : public ISecondGunSource {
public:
    std::optional<SecondGunInfo> SecondGun() const override { return std::nullopt; }
};

// Left undefined on purpose of the lookup: a service type without a specialization below fails to
// compile instead of getting an empty slot.
template <class Service> struct Slot;

template <> struct Slot<IProgressionFlow> {
    static inline IProgressionFlow* registered = nullptr;
    // One shared instance is enough, as the null classes hold no data.
    static inline NullFlow null;
};
template <> struct Slot<IProgressionModes> {
    static inline IProgressionModes* registered = nullptr;
    static inline NullModes null;
};
template <> struct Slot<IBattleTally> {
    static inline IBattleTally* registered = nullptr;
    static inline NullTally null;
};
template <> struct Slot<ISecondGunSource> {
    static inline ISecondGunSource* registered = nullptr;
    static inline NullSecondGun null;
};

} // namespace

// The choice is made at each call. A reference kept from before a registration goes on pointing to
// the null object.
template <class Service> Service& ProgressionServices::Get() {
    if (Service* service = Slot<Service>::registered) return *service;
    return Slot<Service>::null;
}

template <class Service> bool ProgressionServices::Has() {
    return Slot<Service>::registered != nullptr;
}

// Stores the address, not a copy. A second registration replaces the first.
template <class Service> void ProgressionServices::Register(Service& service) {
    Slot<Service>::registered = &service;
}

template <class Service> void ProgressionServices::Unregister(const Service& service) {
    // Only the current holder can clear the slot. If B has replaced A, a late Unregister of A
    // leaves B in place.
    if (Slot<Service>::registered == &service) Slot<Service>::registered = nullptr;
}

// Forgets the services without destroying them. A new slot must be added here too, or its pointer
// survives a reset.
void ProgressionServices::Reset() {
    Slot<IProgressionFlow>::registered = nullptr;
    Slot<IProgressionModes>::registered = nullptr;
    Slot<IBattleTally>::registered = nullptr;
    Slot<ISecondGunSource>::registered = nullptr;
}

// The template bodies are in this source file, so other files can link only to the versions
// instantiated here. Each service needs its line below.
#define FLAK_PROGRESSION_SERVICE(Service)                                                                    \
    template Service& ProgressionServices::Get<Service>();                                                   \
    template bool ProgressionServices::Has<Service>();                                                       \
    template void ProgressionServices::Register<Service>(Service&);                                          \
    template void ProgressionServices::Unregister<Service>(const Service&);

FLAK_PROGRESSION_SERVICE(IProgressionFlow)
FLAK_PROGRESSION_SERVICE(IProgressionModes)
FLAK_PROGRESSION_SERVICE(IBattleTally)
FLAK_PROGRESSION_SERVICE(ISecondGunSource)
#undef FLAK_PROGRESSION_SERVICE
