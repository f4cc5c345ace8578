#pragma once

class Weapon;

namespace Modules::Common::Scripts {

// Something that belongs to a weapon (a projectile, a volume setter).
class IWeaponItem {
public:
    virtual ~IWeaponItem() = default;
    virtual ::Weapon* Weapon() const = 0;
};

} // namespace Modules::Common::Scripts
