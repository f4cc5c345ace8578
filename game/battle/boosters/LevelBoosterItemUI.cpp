/*
 * Stores a booster's config in a reel item and shows its icon.
 */
#include "game/battle/boosters/LevelBoosterItemUI.h"

#include "engine/ui/Image.h"

void LevelBoosterItemUI::SetConfig(const LevelBoosterConfig& config) {
    boosterConfig = config;
    if (engine::Image* picture = image.Get()) picture->SetSprite(config.icon);
}
