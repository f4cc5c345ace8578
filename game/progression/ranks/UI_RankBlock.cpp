/*
 * Fills the badge once from the saved rank, so later rank changes are not followed. The text
 * counts from 1: index 2 reads "Rank: 3".
 */
#include "game/progression/ranks/UI_RankBlock.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/ranks/RankManager.h"

void UI_RankBlock::Start() {
    isInitialized = true;
    const RankManager* ranks = RankManager::Instance();
    if (ranks == nullptr) return;
    const int i = ranks->GetPlayerOldRankIndex();
    if (engine::Text* text = amountText.Get()) text->SetText("Rank: " + std::to_string(i + 1));
    if (engine::Image* image = icon.Get()) image->SetSprite(ranks->RankConfigAt(i).icon);
}
