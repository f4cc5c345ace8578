// The services the battle owns for the layers above it (GameServiceSlots.h).
#include "game/battle/services/ILevelBoosters.h"
#include "game/core/services/GameServiceSlots.h"

namespace {

class NullLevelBoosters final : public ILevelBoosters {
public:
    bool DidPlayerWatchedBoosterRV() const override { return false; }
};

} // namespace

template <> struct GameServiceNull<ILevelBoosters> { using Type = NullLevelBoosters; };
FLAK_GAME_SERVICE(ILevelBoosters)
