/*
 * Shows the diamond total and counts from the last number to each new one. Start subscribes and
 * writes the current amount without counting; later amounts come through the signal, and shown
 * remembers where the next count begins.
 */
#include "game/armory/skills/DiamondsAmountBlock.h"

#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/armory/services/ArmoryServices.h"
#include "game/armory/skills/SkillManager.h"
#include "game/core/save/DataManager.h"
#include "game/core/ui/menu/UI_Menu.h"

void DiamondsAmountBlock::Start() {
    DataManager* data = DataManager::Instance();
    if (!SkillManager::AreSkillsAvailable() || data == nullptr) {
        Owner().SetActive(false);
        return;
    }
    const engine::Handle<DiamondsAmountBlock> self(this);
    diamondsUpdate = data->OnDiamondsUpdate.Subscribe([self](int amount) {
        if (DiamondsAmountBlock* block = self.Get()) block->OnDiamondsUpdated(amount);
    });
    // Until the game data is loaded the counter stands at 0, and the first signal counts from
    // there.
    shown = data->IsGameDataLoaded() ? data->GetDiamondsAmount() : 0;
    if (engine::Text* text = amountText.Get()) text->SetText(engine::Str(shown));
    isInitialized = true;
}

void DiamondsAmountBlock::OnDisable() {
    isInitialized = false;
}

void DiamondsAmountBlock::OnDiamondsUpdated(int amount) {
    engine::Text* text = amountText.Get();
    if (text == nullptr) return;
    // The running count is finished first, so going from 10 to 15 and quickly on to 20 counts from
    // 15.
    engine::Tweens::CompleteTweensOf(text);
    engine::Tweens::Counter(*text, shown, amount, CountSeconds).SetLink(*this);
    shown = amount;
}

void DiamondsAmountBlock::OnClick() {
    // The page is opened first because the scroll works on the open shop page.
    if (UI_Menu* menu = UI_Menu::Instance()) menu->OpenPage(MenuPage::ShopPage);
    ArmoryServices::Shop().ScrollToDiamondsPack();
}
