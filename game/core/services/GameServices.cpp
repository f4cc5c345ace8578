#include "game/core/services/GameServices.h"

#include <memory>
#include <vector>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/sdk/HeadlessQuenkit.h"
#include "game/core/services/GameServiceSlots.h"
#include "game/core/services/IBattleCamera.h"
#include "game/core/services/IBattleModes.h"
#include "game/core/services/IBattleProgression.h"
#include "game/core/services/IBattleRecord.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/services/IHomeScreen.h"
#include "game/core/services/IShop.h"
#include "game/core/services/IShopPage.h"

namespace {

// Get hands this out while no flow is registered. IsBattling and StartBattle are not overridden,
// so they keep the interface's answers: false, and nothing started.
class NullGameFlow final : public IGameFlow {
public:
    GameplayType LastGameplayType() const override { return GameplayType::Defence; }
    void OpenHome() override {}
    void OpenHomeAfterBattle() override {}
    void SetRenderingGameplayMode() override {}
    void BattleSceneReady() override {}
    bool IsOnboardingLevel() const override { return false; }
    int GetGoldAmountWithBossNumber(int /*bossLevelNumber*/) const override { return 0; }
};

class NullHomeScreen final : public IHomeScreen {
public:
    void HideUnstablePopups() override {}
    void OpenHomeAfterBattle() override {}
};

class NullShop final : public IShop {
public:
    bool IsStoreAvailable() const override { return false; }
};

class NullShopPage final : public IShopPage {
public:
    void ShowCoinInAppPurchases() override {}
    void ShowGoldInAppPurchases() override {}
};

// Callers must check the pointer or the returned bool, since Get itself always yields a usable
// reference even with no camera behind it.
class NullBattleCamera final : public IBattleCamera {
public:
    engine::Camera* BattleCamera() const override { return nullptr; }
    bool OverrideClipDistancesByLayers(engine::LayerMask /*layers*/, float /*distance*/) override {
        return false;
    }
};

class NullBattleRecord final : public IBattleRecord {
public:
    BattleOpponentType RunningBattleOpponentType() const override { return BattleOpponentType::Bot; }
    BattleOpponentType GetOpponentTypeFromLevelNum(int /*levelNum*/) const override {
        return BattleOpponentType::Bot;
    }
    BattleGameData* EditableCurrentBattleGameData() override { return nullptr; }
};

// The battle's plug-ins answer their interfaces' defaults.
class NullBattleModes final : public IBattleModes {};
class NullBattleProgression final : public IBattleProgression {};

// The raw pointers are borrowed from whoever registered them; only the fallbacks are owned here. A
// registered pointer takes precedence over its fallback.
struct Registry {
    engine::Quenkit* sdk = nullptr;
    engine::PrefsStore* prefs = nullptr;
    std::unique_ptr<engine::HeadlessQuenkit> fallbackSdk;
    std::unique_ptr<engine::MemoryPrefsStore> fallbackPrefs;
};

// A function-local static is built on first call, so code running during static initialisation can
// already use it.
Registry& State() {
    static Registry registry;
    return registry;
}

// Every upward service's slot used so far, of core and of the features.
std::vector<game_services_detail::Slot*>& Slots() {
    static std::vector<game_services_detail::Slot*> slots;
    return slots;
}

} // namespace

engine::Quenkit& GameServices::Sdk() {
    auto& s = State();
    if (s.sdk) return *s.sdk;
    // Built once and kept, so repeated calls see the same headless SDK and whatever state it
    // holds.
    if (!s.fallbackSdk) s.fallbackSdk = std::make_unique<engine::HeadlessQuenkit>();
    return *s.fallbackSdk;
}

// Passing null returns callers to the fallback, which keeps its earlier state if it was already
// built.
void GameServices::SetSdk(engine::Quenkit* sdk) {
    State().sdk = sdk;
}

engine::PrefsStore& GameServices::Prefs() {
    auto& s = State();
    if (s.prefs) return *s.prefs;
    if (!s.fallbackPrefs) s.fallbackPrefs = std::make_unique<engine::MemoryPrefsStore>();
    return *s.fallbackPrefs;
}

void GameServices::SetPrefs(engine::PrefsStore* prefs) {
    State().prefs = prefs;
}

void GameServices::Reset() {
    // Destroys the fallbacks too, so a reference obtained earlier from Sdk() or Prefs() to one of
    // them must not be used afterwards.
    State() = Registry{};
    // Slots are emptied but stay listed: each is tracked only once, so clearing the list would
    // hide them from the next Reset.
    for (game_services_detail::Slot* slot : Slots())
        slot->service = nullptr;
}

// Runs once per service, from the static initialiser in SlotOf. The stored pointer stays valid
// because the slot is itself a static.
void game_services_detail::Track(Slot& slot) {
    Slots().push_back(&slot);
}

// These specialisations must come before the instantiations below, because Get needs the complete
// type to build its null object.
template <> struct GameServiceNull<IGameFlow> { using Type = NullGameFlow; };
template <> struct GameServiceNull<IHomeScreen> { using Type = NullHomeScreen; };
template <> struct GameServiceNull<IShop> { using Type = NullShop; };
template <> struct GameServiceNull<IShopPage> { using Type = NullShopPage; };
template <> struct GameServiceNull<IBattleCamera> { using Type = NullBattleCamera; };
template <> struct GameServiceNull<IBattleRecord> { using Type = NullBattleRecord; };
template <> struct GameServiceNull<IBattleModes> { using Type = NullBattleModes; };
template <> struct GameServiceNull<IBattleProgression> { using Type = NullBattleProgression; };

FLAK_GAME_SERVICE(IGameFlow)
FLAK_GAME_SERVICE(IHomeScreen)
FLAK_GAME_SERVICE(IShop)
FLAK_GAME_SERVICE(IShopPage)
FLAK_GAME_SERVICE(IBattleCamera)
FLAK_GAME_SERVICE(IBattleRecord)
FLAK_GAME_SERVICE(IBattleModes)
FLAK_GAME_SERVICE(IBattleProgression)
