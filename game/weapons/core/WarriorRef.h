#pragma once

#include "engine/scene/Component.h"
#include "game/weapons/contracts/ITargetable.h"
#include "game/weapons/contracts/IWarrior.h"

// A gun owner kept across frames: when the owner is a scene component it reads as none once that
// component is destroyed, so an item never calls a dead owner.
class WarriorRef {
public:
    WarriorRef() = default;
    explicit WarriorRef(Modules::Common::Scripts::IWarrior* warrior)
        : raw(warrior), component(dynamic_cast<engine::Component*>(warrior)),
          isComponent(dynamic_cast<engine::Component*>(warrior) != nullptr) {}

    Modules::Common::Scripts::IWarrior* Get() const {
        if (isComponent && !component) return nullptr;
        return raw;
    }

private:
    Modules::Common::Scripts::IWarrior* raw = nullptr;
    engine::Handle<engine::Component> component;
    bool isComponent = false;
};

// A target kept across frames (a focus, a homing projectile's chase): reads as none once the
// target's component is destroyed.
class TargetRef {
public:
    TargetRef() = default;
    explicit TargetRef(Modules::Common::Scripts::ITargetable* target)
        : raw(target), mono(target != nullptr ? target->Mono() : nullptr) {}

    Modules::Common::Scripts::ITargetable* Get() const { return raw != nullptr && mono ? raw : nullptr; }
    bool Is(const Modules::Common::Scripts::ITargetable* other) const {
        return other != nullptr && Get() == other;
    }
    void Reset() { *this = TargetRef(); }

private:
    Modules::Common::Scripts::ITargetable* raw = nullptr;
    engine::Handle<engine::Component> mono;
};
