#pragma once

#include "engine/scene/Component.h"
#include "game/battle/boosters/LevelBoosterConfig.h"

namespace engine {
class Image;
}

// One item of a booster reel: shows its booster's icon.
class LevelBoosterItemUI : public engine::Component {
public:
    LevelBoosterConfig boosterConfig;
    engine::Handle<engine::Image> image;

    void SetConfig(const LevelBoosterConfig& config);
};
