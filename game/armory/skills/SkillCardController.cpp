/*
 * Draws one skill card and handles its purchase. Initialize stores the skill and its index, then
 * UpdateState works out the locked and bought looks from SkillManager and the parent cards; a
 * diamond change refreshes just the price button. The card keeps no purchased flag of its own, and
 * the click handler does not call UpdateState itself, so a purchase shows on this card and its
 * children only once UpdateState runs on them.
 */
#include "game/armory/skills/SkillCardController.h"

#include "engine/core/Str.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/armory/skills/SkillPopupController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/HapticManager.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/save/DataManager.h"
#include "game/records/GameData.h"
#include "game/records/SkillData.h"

namespace {

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, value, ScriptLocalization::fonts());
}

} // namespace

// Drops the decimal part when it is zero: 15.0 gives "15", while 12.5 differs from its truncated
// 12 and keeps its fraction. The value must fit in a long long.
std::string SkillPercentText(float value) {
    const float rounded = static_cast<float>(static_cast<long long>(value));
    return rounded == value ? engine::Str(static_cast<long long>(value)) : engine::Str(value);
}

void SkillCardController::Awake() {
    CopyGrayscaleMaterials();
}

void SkillCardController::CopyGrayscaleMaterials() {
    if (grayscaleCopied) return;
    // An empty list leaves the flag false, so the call from Initialize can still do the work. A
    // filled list sets it even without a material, so the material has to be assigned by then.
    grayscaleCopied = !grayscales.empty();
    // Each image gets its own copy because UpdateState writes the card's state into the material;
    // a shared one would change other cards too.
    for (const auto& handle : grayscales)
        if (engine::Image* image = handle.Get(); image != nullptr && grayscaleMaterial)
            image->SetMaterial(std::make_shared<engine::Material>(*grayscaleMaterial));
}

void SkillCardController::Initialize(int index, const Skill& skill) {
    CopyGrayscaleMaterials(); // the images may be handed in after the card woke
    _skillIndex = index;
    _skill = skill;
    if (engine::Image* image = icon.Get()) image->SetSprite(skill.skillConfig.icon);
    std::string text = skill.skillConfig.title;
    // A visualValue of 15 adds " +15%" after the title.
    if (skill.skillConfig.showValueOnCard) text += " +" + SkillPercentText(skill.visualValue) + "%";
    SetText(title, text);
    if (DataManager* data = DataManager::Instance()) {
        const engine::Handle<SkillCardController> self(this);
        diamondsUpdate = data->OnDiamondsUpdate.Subscribe([self](int diamonds) {
            if (SkillCardController* card = self.Get()) card->UpdateButton(diamonds);
        });
    }
    UpdateState();
}

bool SkillCardController::IsSkillPurchased() const {
    const SkillManager* manager = SkillManager::Instance();
    // A missing manager or a negative index counts as not purchased.
    return manager != nullptr && _skillIndex >= 0 && manager->IsSkillPurchased(_skillIndex);
}

bool SkillCardController::IsAvailable() const {
    // Every parent that still exists must be bought. A card without parents is available at once,
    // and an empty parent handle does not block it.
    for (const auto& parent : _skill.parentSkillCards)
        if (const SkillCardController* card = parent.Get(); card != nullptr && !card->IsSkillPurchased())
            return false;
    return true;
}

void SkillCardController::UpdateState() {
    const bool available = IsAvailable();
    const bool bought = IsSkillPurchased();
    // Locked and bought are separate pairs, so a locked card that is not bought has both
    // lockedContainer and notPurchasedContainer active.
    SetActive(lockedContainer, !available);
    SetActive(unlockedContainer, available);
    SetActive(notPurchasedContainer, !bought);
    SetActive(purchasedContainer, bought);
    // _Progress is 1 for an available card and 0 for a locked one.
    for (const auto& handle : grayscales)
        if (engine::Image* image = handle.Get())
            if (const auto& material = image->GetMaterial())
                material->SetFloat("_Progress", available ? 1.0f : 0.0f);
    if (engine::Image* background = backgroundImage.Get())
        background->SetSprite(available ? _skill.skillConfig.background : greyscaleBackground);
    const DataManager* data = DataManager::Instance();
    // Before the game data is loaded the balance counts as 0, so a skill with a price above 0
    // cannot be tapped for purchase yet.
    UpdateButton(data != nullptr && data->IsGameDataLoaded() ? data->GetDiamondsAmount() : 0);
}

void SkillCardController::UpdateButton(int diamonds) {
    SetText(buttonPriceText, engine::Str(_skill.skillPrice));
    // An exact balance is enough: 50 diamonds enable a price of 50. Whether the parents are bought
    // plays no part here.
    if (engine::Button* button = purchaseButton.Get()) button->SetInteractable(diamonds >= _skill.skillPrice);
}

void SkillCardController::OnPurchaseButtonClicked() {
    SkillManager* manager = SkillManager::Instance();
    // A refused purchase ends here, so the punch, haptic and sound play only after a success.
    if (manager == nullptr || !manager->PurchaseSkill(_skillIndex)) return;
    if (engine::SceneObject* container = unlockedContainer.Get()) {
        engine::Transform& transform = container->GetTransform();
        // A tween still running on the container is completed first, so it does not fight the new
        // punch over the scale.
        engine::Tweens::CompleteTweensOf(&transform);
        engine::Tweens::CreateSequence()
            .Append(engine::Tweens::Scale(transform, engine::Vector3(1.1f, 1.1f, 1.1f), PunchSeconds))
            .Append(engine::Tweens::Scale(transform, engine::Vector3(1.0f, 1.0f, 1.0f), PunchSeconds))
            .SetLink(*this);
    }
    if (HapticManager* haptics = HapticManager::Instance()) haptics->DoLightHaptic();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayButtonSound();
    manager->HideSkillNotificationIcon();
    ToggleNotificationIcon(false);
}

void SkillCardController::OnSkillCardClicked() {
    if (SkillPopupController* popup = SkillPopupController::Instance()) popup->OpenSkillPopup(_skill);
}

void SkillCardController::ToggleNotificationIcon(bool show) {
    SetActive(notificationIcon, show);
}
