#pragma once

namespace Modules::Common::Scripts {

// Marks a weapon as precise; it carries no operation.
class IPreciseWeapon {
public:
    virtual ~IPreciseWeapon() = default;
};

} // namespace Modules::Common::Scripts
