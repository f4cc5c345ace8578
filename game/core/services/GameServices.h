#pragma once

namespace engine {
class Quenkit;
class PrefsStore;
} // namespace engine

// Where the game finds its services, one rule for all of them:
//   platform  Sdk(), Prefs(): registered by the runner (or a test); with nothing registered, a
//             headless SDK and an in-memory store keep the game running.
//   upward    Get<Service>(): what a higher layer serves to the lower ones (README, "Layers"):
//             core's IGameFlow, IHomeScreen, IShop, IShopPage, IBattleCamera, IBattleRecord,
//             IBattleModes, IBattleProgression, and
//             the services a feature owns for itself (game/progression/services/), each declared
//             with its null implementation through GameServiceSlots.h. Its implementer registers
//             itself when it comes up and unregisters when it goes; while none is registered, Get
//             answers the service's null implementation (does nothing, answers its default) and
//             Has answers false.
// Registered services are not owned and must outlive their registration. Reset drops every
// registration and the fallbacks' state: test fixtures reset the game's global state there.
class GameServices {
public:
    static engine::Quenkit& Sdk();
    static void SetSdk(engine::Quenkit* sdk);

    static engine::PrefsStore& Prefs();
    static void SetPrefs(engine::PrefsStore* prefs);

    template <class Service> static Service& Get();
    template <class Service> static bool Has();
    // A later registration replaces an earlier one.
    template <class Service> static void Register(Service& service);
    // Drops the registration when `service` is the one registered.
    template <class Service> static void Unregister(const Service& service);

    static void Reset();
};
