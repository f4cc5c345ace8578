#pragma once

namespace engine {
class Component;
}

namespace Modules::Common::Scripts {

// Something weapons can aim at; its component's transform gives the target's position.
class ITargetable {
public:
    virtual ~ITargetable() = default;
    virtual engine::Component* Mono() = 0; // the implementing component itself
};

} // namespace Modules::Common::Scripts
