#pragma once

#include "engine/events/Signal.h"

namespace Modules::Common::Scripts {

// Raises OnHit on every check step in which it rests on a live target.
class IHitDetector {
public:
    virtual ~IHitDetector() = default;
    virtual engine::Signal<>& OnHit() = 0;
};

} // namespace Modules::Common::Scripts
