#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "game/core/combat/IWarriorItem.h"
#include "game/core/combat/WarriorInfo.h"

namespace Modules::Common::Scripts {

class IDamageable;

// Anything that owns weapons in a battle. Items append themselves to WarriorItems, which the
// owner creates anew before it initialises its weapons.
class IWarrior {
public:
    virtual ~IWarrior() = default;

    // Inside an implementer WarriorInfo names this accessor; spell the type
    // Modules::Common::Scripts::WarriorInfo there.
    virtual const Scripts::WarriorInfo& WarriorInfo() const = 0;
    // Raised with (this owner, victim) for every kill reported through KilledDamageable.
    virtual engine::Signal<IWarrior*, IDamageable*>& OnKilledDamageable() = 0;
    virtual void KilledDamageable(IDamageable* victim) { OnKilledDamageable().Emit(this, victim); }
    virtual engine::Vector3 GetFacingDirection() const = 0; // only the direction is used
    virtual std::vector<IWarriorItem*>& WarriorItems() = 0;

    // The first listed item that is a T; none (with an error logged) when there is no such item.
    template <class T> T* GetWarriorItemOfType() {
        for (IWarriorItem* item : WarriorItems())
            if (T* found = dynamic_cast<T*>(item)) return found;
        engine::Log::Error("Warrior " + WarriorInfo().KeyName + " does not have WarriorItem of type T");
        return nullptr;
    }
};

} // namespace Modules::Common::Scripts
