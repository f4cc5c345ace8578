#pragma once

namespace Modules::Common::Scripts {

class IDamageDealer;

// Something weapons can damage. DoDamage does nothing once the target is no longer alive.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void DoDamage(float damage, IDamageDealer* damageDealer) = 0;
    virtual bool IsAlive() const = 0; // false from the moment the target was destroyed
    virtual float CurrentHealth() const = 0;
};

} // namespace Modules::Common::Scripts
