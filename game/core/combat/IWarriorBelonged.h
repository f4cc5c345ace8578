#pragma once

namespace Modules::Common::Scripts {

class IWarrior;

// Anything that belongs to a gun owner.
class IWarriorBelonged {
public:
    virtual ~IWarriorBelonged() = default;
    virtual IWarrior* WarriorBelonged() const = 0; // may be none
};

} // namespace Modules::Common::Scripts
