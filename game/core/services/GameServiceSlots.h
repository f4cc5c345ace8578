#pragma once

// How a layer declares the upward services it owns to GameServices (README, "Layers"). In one
// .cpp of the layer that owns the interfaces, name each service's null implementation and
// instantiate its registry functions:
//
//     template <> struct GameServiceNull<IBattleTally> { using Type = NullBattleTally; };
//     FLAK_GAME_SERVICE(IBattleTally)
//
// Core's services are declared so in GameServices.cpp; a feature's own services, which only the
// feature calls, in its services/ folder. Callers include GameServices.h alone: a .cpp that
// includes this header holds the registry functions of the services it declares, and no other.

#include "game/core/services/GameServices.h"

// The service's null implementation: `using Type = ...;`, specialised once per service.
template <class Service> struct GameServiceNull;

namespace game_services_detail {

// Where one service is registered (not owned).
struct Slot {
    void* service = nullptr;
};

// Adds a slot to those GameServices::Reset empties.
void Track(Slot& slot);

template <class Service> Slot& SlotOf() {
    static Slot slot;
    static const bool tracked = (Track(slot), true);
    static_cast<void>(tracked);
    return slot;
}

} // namespace game_services_detail

template <class Service> Service& GameServices::Get() {
    if (void* registered = game_services_detail::SlotOf<Service>().service)
        return *static_cast<Service*>(registered);
    static typename GameServiceNull<Service>::Type null;
    return null;
}

template <class Service> bool GameServices::Has() {
    return game_services_detail::SlotOf<Service>().service != nullptr;
}

template <class Service> void GameServices::Register(Service& service) {
    game_services_detail::SlotOf<Service>().service = static_cast<void*>(&service);
}

template <class Service> void GameServices::Unregister(const Service& service) {
    game_services_detail::Slot& slot = game_services_detail::SlotOf<Service>();
    if (slot.service == static_cast<const void*>(&service)) slot.service = nullptr;
}

#define FLAK_GAME_SERVICE(Service)                                                                           \
    template Service& GameServices::Get<Service>();                                                          \
    template bool GameServices::Has<Service>();                                                              \
    template void GameServices::Register<Service>(Service&);                                                 \
    template void GameServices::Unregister<Service>(const Service&);
