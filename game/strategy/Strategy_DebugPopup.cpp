/*
 * Opens, closes and fades the developer popup and runs its two actions. Each action asks
 * DebugTools first, then looks up its manager and does nothing to the game when there is none.
 */
#include "game/strategy/Strategy_DebugPopup.h"

#include "game/core/debug/DebugTools.h"
#include "game/core/save/DataManager.h"
#include "game/strategy/StrategyManager.h"

void Strategy_DebugPopup::Initialize(bool activate) {
    if (engine::SceneObject* button = openPopupButton.Get()) button->SetActive(activate);
}

void Strategy_DebugPopup::ShowPopup() {
    Show(FadeSeconds);
}

void Strategy_DebugPopup::ResetSaveClicked() {
    if (!DebugTools::AllowsSavedStateChange("Strategy_DebugPopup.ResetSaveClicked")) return;
    if (DataManager* data = DataManager::Instance()) data->ResetData();
}

void Strategy_DebugPopup::MaxEverythingClicked() {
    if (!DebugTools::AllowsSavedStateChange("Strategy_DebugPopup.MaxEverythingClicked")) return;
    if (StrategyManager* manager = StrategyManager::Instance()) manager->MaxEverything();
    // Hides even when no manager exists; a refusal by DebugTools returns earlier and leaves the
    // popup open.
    Hide(FadeSeconds);
}

void Strategy_DebugPopup::ClosePopup() {
    Hide(FadeSeconds);
}

void Strategy_DebugPopup::OnCloseBtnClicked() {
    Hide(FadeSeconds);
}
