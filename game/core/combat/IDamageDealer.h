#pragma once

namespace Modules::Common::Scripts {

class IWarrior;

// What deals damage; its owner gets the kill.
class IDamageDealer {
public:
    virtual ~IDamageDealer() = default;
    virtual IWarrior* WarriorBelonged() const = 0; // none for an owner-less dealer
};

} // namespace Modules::Common::Scripts
