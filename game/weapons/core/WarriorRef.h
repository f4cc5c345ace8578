#pragma once

#include "engine/scene/Component.h"
#include "game/core/combat/IDamageDealer.h"
#include "game/core/combat/ITargetable.h"
#include "game/core/combat/IWarrior.h"

// An interface kept across frames (a gun owner, a damage dealer): when the object behind it is a
// scene component it reads as none once that component is destroyed, so nobody calls a dead
// object. Other implementers (plain objects) are trusted to outlive their use.
template <class T> class InterfaceRef {
public:
    InterfaceRef() = default;
    explicit InterfaceRef(T* object)
        : raw(object), component(dynamic_cast<engine::Component*>(object)),
          isComponent(dynamic_cast<engine::Component*>(object) != nullptr) {}

    T* Get() const {
        if (isComponent && !component) return nullptr;
        return raw;
    }
    void Reset() { *this = InterfaceRef(); }

private:
    T* raw = nullptr;
    engine::Handle<engine::Component> component;
    bool isComponent = false;
};

using WarriorRef = InterfaceRef<Modules::Common::Scripts::IWarrior>;
using DealerRef = InterfaceRef<Modules::Common::Scripts::IDamageDealer>;

// A target kept across frames (a focus, a homing projectile's chase, a unit carrying an effect):
// reads as none once the target's component (its Mono) is destroyed.
template <class T> class MonoRef {
public:
    MonoRef() = default;
    explicit MonoRef(T* target) : raw(target), mono(target != nullptr ? target->Mono() : nullptr) {}

    T* Get() const { return raw != nullptr && mono ? raw : nullptr; }
    bool Is(const T* other) const { return other != nullptr && Get() == other; }
    void Reset() { *this = MonoRef(); }

private:
    T* raw = nullptr;
    engine::Handle<engine::Component> mono;
};

using TargetRef = MonoRef<Modules::Common::Scripts::ITargetable>;
