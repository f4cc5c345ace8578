#include "game/core/services/GameServices.h"

#include <memory>
#include <tuple>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/sdk/HeadlessQuenkit.h"
#include "game/core/services/IBattleCamera.h"
#include "game/core/services/IBattleRecord.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/services/IHomeScreen.h"
#include "game/core/services/IShop.h"
#include "game/core/services/IShopPage.h"

namespace {

class NullGameFlow final : public IGameFlow {
public:
    GameplayType LastGameplayType() const override { return GameplayType::Defence; }
    void OpenHome() override {}
    void OpenHomeAfterBattle() override {}
    void SetRenderingGameplayMode() override {}
    void BattleSceneReady() override {}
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
};

// Each upward service with its null implementation.
template <class Service> struct NullOf;
template <> struct NullOf<IGameFlow> { using Type = NullGameFlow; };
template <> struct NullOf<IHomeScreen> { using Type = NullHomeScreen; };
template <> struct NullOf<IShop> { using Type = NullShop; };
template <> struct NullOf<IShopPage> { using Type = NullShopPage; };
template <> struct NullOf<IBattleCamera> { using Type = NullBattleCamera; };
template <> struct NullOf<IBattleRecord> { using Type = NullBattleRecord; };

struct Registry {
    engine::Quenkit* sdk = nullptr;
    engine::PrefsStore* prefs = nullptr;
    std::unique_ptr<engine::HeadlessQuenkit> fallbackSdk;
    std::unique_ptr<engine::MemoryPrefsStore> fallbackPrefs;
    std::tuple<IGameFlow*, IHomeScreen*, IShop*, IShopPage*, IBattleCamera*, IBattleRecord*> upward{};
};

Registry& State() {
    static Registry registry;
    return registry;
}

template <class Service> Service*& Slot() {
    return std::get<Service*>(State().upward);
}

} // namespace

engine::Quenkit& GameServices::Sdk() {
    auto& s = State();
    if (s.sdk) return *s.sdk;
    if (!s.fallbackSdk) s.fallbackSdk = std::make_unique<engine::HeadlessQuenkit>();
    return *s.fallbackSdk;
}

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

template <class Service> Service& GameServices::Get() {
    if (Service* registered = Slot<Service>()) return *registered;
    static typename NullOf<Service>::Type null;
    return null;
}

template <class Service> bool GameServices::Has() {
    return Slot<Service>() != nullptr;
}

template <class Service> void GameServices::Register(Service& service) {
    Slot<Service>() = &service;
}

template <class Service> void GameServices::Unregister(const Service& service) {
    if (Slot<Service>() == &service) Slot<Service>() = nullptr;
}

void GameServices::Reset() {
    State() = Registry{};
}

#define FLAK_UPWARD_SERVICE(Service)                                                                         \
    template Service& GameServices::Get<Service>();                                                          \
    template bool GameServices::Has<Service>();                                                              \
    template void GameServices::Register<Service>(Service&);                                                 \
    template void GameServices::Unregister<Service>(const Service&);

FLAK_UPWARD_SERVICE(IGameFlow)
FLAK_UPWARD_SERVICE(IHomeScreen)
FLAK_UPWARD_SERVICE(IShop)
FLAK_UPWARD_SERVICE(IShopPage)
FLAK_UPWARD_SERVICE(IBattleCamera)
FLAK_UPWARD_SERVICE(IBattleRecord)

#undef FLAK_UPWARD_SERVICE
