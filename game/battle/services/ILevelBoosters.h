#pragma once

// The pre-level booster offer of the running battle as the layers above the battle read it
// (LevelBoosterManager, registered while the battle scene is loaded). With none registered the
// null offer answers that no video was watched.
class ILevelBoosters {
public:
    virtual ~ILevelBoosters() = default;
    virtual bool DidPlayerWatchedBoosterRV() const = 0;
};
