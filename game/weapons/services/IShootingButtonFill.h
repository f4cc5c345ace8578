#pragma once

// Told when a weapon starts and stops firing (the missile system fills its launch button while
// the guns fire).
// FIXME(stand-in): MissileSystemManager implements it and registers with WeaponServices.
class IShootingButtonFill {
public:
    virtual ~IShootingButtonFill() = default;
    virtual void StartShootingButtonFill() = 0;
    virtual void StopShootingButtonFill() = 0;
};
