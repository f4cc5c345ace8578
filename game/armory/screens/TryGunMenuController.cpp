/*
 * Picks a random card for a free trial and shows a copy of it, while the trial itself starts on
 * the real card. Start and three manager signals lead to PreviewCardIfAccessibleAndFree, which
 * settles visibility first and builds a preview only when the widget is visible. One handle points
 * at the real card and another at the copy, which is destroyed before the next one is made.
 */
#include "game/armory/screens/TryGunMenuController.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/utilities/Utilities.h"

namespace {

bool TryModeOn() {
    return Brevanta::Armory::ArmoryRemoteSettings::config.rvTryModeAvailable;
}

} // namespace

void TryGunMenuController::Awake() {
    _isGunTrialAccessible = TryModeOn();
    // With try mode off at this point nothing is subscribed, so these signals cannot bring the
    // widget back if the mode is switched on later.
    if (!_isGunTrialAccessible) {
        Owner().SetActive(false);
        return;
    }
    if (ArmoryManager* manager = ArmoryManager::Instance()) {
        // The callbacks hold a handle instead of this, so a signal that comes after the widget is
        // gone finds null and does nothing.
        const engine::Handle<TryGunMenuController> self(this);
        const auto refresh = [self] {
            if (TryGunMenuController* widget = self.Get()) widget->PreviewCardIfAccessibleAndFree();
        };
        managerEvents += manager->OnTemporaryCardRemoved.Subscribe(refresh);
        managerEvents += manager->OnTemporaryCardEquipped.Subscribe(refresh);
        managerEvents += manager->OnRVTryAccessibleCardPurchased.Subscribe(refresh);
    }
}

void TryGunMenuController::OnEnable() {
    if (!_isGunTrialAccessible) return;
    engine::RectTransform* view = viewContainer.Get();
    if (view == nullptr) return;
    // A leftover bob is killed and the view put back to 0 first, because the new tween starts from
    // wherever the view stands. It then moves between y 0 and 30, half a second each way, without
    // end.
    engine::Tweens::KillTweensOf(static_cast<engine::Transform*>(view));
    view->SetAnchoredPosition({0.0f, 0.0f});
    engine::Tweens::AnchorPosY(*view, BobHeight, BobSeconds)
        .SetEase(engine::Ease::OutSine)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetLink(*view);
}

void TryGunMenuController::OnDisable() {
    if (engine::RectTransform* view = viewContainer.Get())
        engine::Tweens::KillTweensOf(static_cast<engine::Transform*>(view));
}

void TryGunMenuController::Start() {
    PreviewCardIfAccessibleAndFree();
}

void TryGunMenuController::PreviewCardIfAccessibleAndFree() {
    if (UpdateVisibility()) PreviewRandomTryAccessibleCard();
}

bool TryGunMenuController::UpdateVisibility() {
    _isGunTrialAccessible = TryModeOn();
    const ArmoryManager* manager = ArmoryManager::Instance();
    bool visible = false;
    // The manager must be initialized before its cards are searched. One locked try card is
    // enough, so the search stops at the first.
    if (_isGunTrialAccessible && manager != nullptr && manager->IsInitialized() &&
        !manager->CheckIfAnyTemporaryEquippedCard())
        for (const auto& handle : manager->GetAllCards())
            if (const ArmoryCardController* card = handle.Get();
                card != nullptr && card->cardConfig->rvTryAccessible && !card->cardData().isUnlocked) {
                visible = true;
                break;
            }
    // Hiding the object leaves the manager subscriptions in place, so a later signal can show it
    // again.
    Owner().SetActive(visible);
    return visible;
}

void TryGunMenuController::PreviewRandomTryAccessibleCard() {
    const ArmoryManager* manager = ArmoryManager::Instance();
    std::vector<ArmoryCardController*> candidates;
    if (manager != nullptr)
        for (const auto& handle : manager->GetAllCards())
            if (ArmoryCardController* card = handle.Get();
                card != nullptr && card->cardConfig->rvTryAccessible && !card->cardData().isPurchased)
                candidates.push_back(card);
    if (candidates.empty()) throw GameLogicException(NoCandidateMessage);
    ArmoryCardController* chosen = Utilities::ChooseRandomObject(candidates);
    _refRvTryController = engine::Handle<ArmoryCardController>(chosen);

    // The old copy goes before the container is checked, so without a container the offer is still
    // set but no preview is shown.
    if (ArmoryCardController* previous = _rvTryPreviewCardInstance.Get()) previous->Owner().Destroy();
    _rvTryPreviewCardInstance = {};
    engine::RectTransform* container = previewCardContainer.Get();
    if (container == nullptr) return;
    engine::SceneObject& copyObject =
        engine::SceneManager::Current().Instantiate(ArmoryCardController::TemplateName, &container->Owner());
    auto& rect = copyObject.GetTransformAs<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    rect.SetAnchoredPosition({0.0f, 0.0f});
    ArmoryCardController* copy = copyObject.GetComponent<ArmoryCardController>();
    if (copy == nullptr) return;
    // The copy comes from the bare template, so it gets the chosen card's config before its data
    // is loaded and its visuals are drawn.
    copy->cardConfig = chosen->cardConfig;
    copy->LoadCardData();
    copy->UpdateVisuals();
    copy->ShowPreviewVersion(*chosen);
    copy->ShowShine();
    copy->CanOpenArmoryPopup = false;
    _rvTryPreviewCardInstance = engine::Handle<ArmoryCardController>(copy);
}

void TryGunMenuController::OnTryGunWithRVButtonClicked() {
    // The tap goes to the real card, not to the preview copy; without an offered card it does
    // nothing.
    if (ArmoryCardController* card = _refRvTryController.Get()) card->TryCardWithRV();
}

ArmoryCardController* TryGunMenuController::OfferedCard() const {
    return _refRvTryController.Get();
}

ArmoryCardController* TryGunMenuController::PreviewCopy() const {
    return _rvTryPreviewCardInstance.Get();
}
