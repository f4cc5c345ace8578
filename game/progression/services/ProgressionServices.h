#pragma once

// Where progression finds what it cannot include: the game flow and the attack and duel modes,
// which sit above it (IProgressionFlow, IProgressionModes), and the neighbours below it that do
// not serve it yet (IBattleTally, ISecondGunSource). An implementer registers itself when it
// comes up and unregisters when it goes; while none is registered, Get answers the service's null
// implementation and Has answers false. Registered services are not owned.
class ProgressionServices {
public:
    template <class Service> static Service& Get();
    template <class Service> static bool Has();
    // A later registration replaces an earlier one.
    template <class Service> static void Register(Service& service);
    // Drops the registration when `service` is the one registered.
    template <class Service> static void Unregister(const Service& service);

    // Drops every registration (test fixtures).
    static void Reset();
};
