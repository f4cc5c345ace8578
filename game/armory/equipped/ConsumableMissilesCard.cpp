/*
 * Writes the missile stock once at start, then lets the armory manager's change signal drive a
 * counting tween, so the number is never polled. The pointing hand is switched by UpdateState,
 * which the equipped row calls on its rebuilds, and goes off at once on a buy click.
 */
#include "game/armory/equipped/ConsumableMissilesCard.h"

#include "engine/core/Str.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/equipped/MissilePurchasePopup.h"
#include "game/core/save/DataManager.h"
#include "game/records/ArmoryData.h"
#include "game/records/GameData.h"

namespace {

// Absent or unloaded save data counts as not completed, so the hand shows in that case.
bool TutorialCompleted() {
    const DataManager* data = DataManager::Instance();
    return data != nullptr && data->IsGameDataLoaded() &&
           data->GameData().armoryData.missileTutorialCompleted;
}

} // namespace

void ConsumableMissilesCard::Start() {
    ArmoryManager* manager = ArmoryManager::Instance();
    if (manager == nullptr) return;
    if (engine::Text* text = currentMissilesAmountText.Get())
        text->SetText(engine::Str(manager->MissilesAmount()));
    const engine::Handle<ConsumableMissilesCard> self(this);
    stockUpdate = manager->OnMissilesAmountUpdated.Subscribe([self](int oldAmount, int newAmount) {
        if (ConsumableMissilesCard* card = self.Get()) card->PrintContent(oldAmount, newAmount);
    });
}

void ConsumableMissilesCard::PrintContent(int oldAmount, int newAmount) {
    engine::Text* text = currentMissilesAmountText.Get();
    if (text == nullptr) return;
    // Stops a count still running; otherwise two stock changes within CountSeconds would leave two
    // tweens writing to the same text.
    engine::Tweens::KillTweensOf(text);
    engine::Tweens::Counter(*text, oldAmount, newAmount, CountSeconds).SetLink(*this);
}

void ConsumableMissilesCard::UpdateState() {
    if (engine::SceneObject* hand = handGo.Get()) hand->SetActive(!TutorialCompleted());
}

void ConsumableMissilesCard::OnBuyButtonClicked() {
    if (engine::SceneObject* hand = handGo.Get()) hand->SetActive(false);
    if (MissilePurchasePopup* popup = MissilePurchasePopup::Instance()) popup->OpenPopup();
}
