/*
 * Draws a card from its config and saved record, and restyles copies of a card for other screens.
 * UpdateVisuals is the full redraw, and it resets the click handler and several overlays, so a
 * special look has to be applied after it. ShowPreviewVersion stores the source card that
 * ShowUpgradeButton, ParentCardUpdated and HandleVisualsIfTryEquipped depend on, and copies then
 * follow that source through its signals. The images in grayscalingImages share one material
 * instance per card, which the grey-to-colour effect drives. Handlers and tweens hold handles,
 * because the card may be gone when they run.
 */
#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/cards/CardUpgradeButton.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/settings/ArmoryRemoteSettings.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    // A handle that yields nothing is skipped, so a card layout may leave out optional parts; the
    // helpers below follow the same rule.
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, value, ScriptLocalization::fonts());
}

void SetSprite(const engine::Handle<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

} // namespace

void ArmoryCardController::UpdateVisuals() {
    SetText(powerText, PowerText(CalculatePower()));
    // Must be set before SetEquippedState, which reads it to choose between the gold and platin
    // backgrounds.
    IsMaxLevel = ComputeIsMaxLevel();
    // Runs before SetEquippedState because a starter card gets its equipped mark here.
    SetCurrentState();
    SetTitle();
    SetIcon();
    SetInformativeHelperIcon();
    SetEquippedState();
    const engine::Handle<ArmoryCardController> self(this);
    // Each redraw puts the popup handler back, replacing the one ShowPreviewVersion installs.
    OnCardClicked = [self] {
        if (ArmoryCardController* card = self.Get()) card->OpenCardPopup();
    };
    if (CardUpgradeButton* button = cardUpgradeButton.Get()) button->UpdateState(*this);
}

void ArmoryCardController::SetCurrentState() {
    const CardConfig& config = Config();
    CardData& record = cardData();
    // A redraw can therefore write the save. The isUnlocked test limits this to the first time,
    // and since UnlockCard is bypassed, no badge is shown and nothing is registered.
    if (!record.isUnlocked && UnlockThreshold() == 0) {
        // A starter card: unlocked, bought and equipped by itself.
        record.isEquipped = true;
        record.isUnlocked = true;
        record.isPurchased = true;
        SaveCardData();
    }

    const ArmoryRemoteSettings& armory = ArmoryRemoteSettings::config;
    // A card priced in gold stays grey until it is bought, while other cards take colour as soon
    // as they are unlocked.
    bool colour = config.IsPurchasedWithGold() ? record.isUnlocked && record.isPurchased : record.isUnlocked;
    // A card on trial is shown in colour even if it is locked or not bought.
    if (armory.rvTryModeAvailable)
        if (const ArmoryManager* manager = ArmoryManager::Instance();
            manager != nullptr && manager->IsCardTemporaryEquipped(*this))
            colour = true;
    // 1 is full colour and 0 is grey; a time of 0 applies it at once, without a sweep.
    SetGrayscaleAmount(colour ? 1.0f : 0.0f, 0.0f, 0.0f);

    ToggleLevelText(record.isUnlocked);
    // The stored level counts from zero, so a record of 0 is shown as level 1.
    SetText(currentUpgradeLevelText,
            engine::Str(ScriptLocalization::LVL(), " ", record.currentUpgradeLevel + 1));

    // The cover needs the remote switch, the card's own flag and a locked record; its text is
    // written only when it is shown.
    const bool lockCover = armory.rvUnlockModeAvailable && config.rvUnlockable && !record.isUnlocked;
    SetActive(disableContainerOnlyForRvTry, lockCover);
    if (lockCover)
        SetText(disableContainerTextOnlyForRvTry,
                engine::Str(ScriptLocalization::Reach_Mission(), " ", config.GetUnlockRequiredLevel()));
    // The reward box belongs to ShowCardsAmountVersion, so a redraw after that call hides it
    // again.
    SetActive(rewardedCardsContainer, false);
}

void ArmoryCardController::SetTitle() {
    const std::string title = Config().Name();
    for (const auto& label : titlesTexts)
        SetText(label, title);
}

void ArmoryCardController::SetIcon() {
    const CardConfig& config = Config();
    std::string sprite = config.icon;
    // Missiles keep the config icon. For other kinds the current skin's icon wins, and the config
    // icon remains if there is no handler or no current skin.
    if (config.cardType != CardConfig::CardType::missile && ArmoryRemoteSettings::config.cardSkinsAvailable)
        if (WeaponSkinHandler* skins = weaponSkinHandler.Get())
            if (const CardSkinConfig* skin = skins->GetCurrentSkinConfig()) sprite = skin->weaponSkinIcon;
    SetIconExternally(sprite);
}

// Changes only the images, not the config or the record, so the next SetIcon overwrites it.
void ArmoryCardController::SetIconExternally(const std::string& sprite) {
    for (const auto& image : iconsImg)
        SetSprite(image, sprite);
}

void ArmoryCardController::SetInformativeHelperIcon() {
    engine::Image* image = informativeHelperIcon.Get();
    if (image == nullptr) return;
    const CardConfig& config = Config();
    // The sprite is set before the object is shown, and an icon that is not wanted keeps its old
    // sprite but is switched off.
    if (config.hasInformativeHelperIcon) image->SetSprite(config.informativeHelperIcon);
    image->Owner().SetActive(config.hasInformativeHelperIcon);
}

void ArmoryCardController::SetEquippedState() {
    SetActive(equippedContainer, cardData().isEquipped);
    const int level = cardData().currentUpgradeLevel;
    // Stored levels 0 to 8, shown as 1 to 9, use the default backgrounds. This test comes first,
    // so a card whose maximum lies below 9 never reaches the platin look. A stored 9 is gold, or
    // platin if it is the maximum.
    if (level < 9) {
        SetSprite(cardBackgroundImage, defaultCardBackground);
        SetSprite(cardNameBackgroundImage, defaultCardNameBackground);
        SetSprite(equippedBackgroundImage, defaultCardEquippedBackground);
    } else if (IsMaxLevel) {
        SetSprite(cardBackgroundImage, platinCardBackground);
        SetSprite(cardNameBackgroundImage, platinCardNameBackground);
        // The platin look has no equipped background of its own here and uses the gold one.
        SetSprite(equippedBackgroundImage, goldCardEquippedBackground);
    } else {
        SetSprite(cardBackgroundImage, goldCardBackground);
        SetSprite(cardNameBackgroundImage, goldCardNameBackground);
        SetSprite(equippedBackgroundImage, goldCardEquippedBackground);
    }
}

void ArmoryCardController::ToggleLevelText(bool show) {
    if (engine::Text* text = currentUpgradeLevelText.Get()) text->Owner().SetActive(show);
}

// Grey-to-colour effect

void ArmoryCardController::ApplyGrayscale(float progress) {
    // Remembered so that the next sweep starts from the value now on screen.
    grayscaleProgress = progress;
    if (_grayscaleInstance) _grayscaleInstance->SetFloat("_Progress", progress);
}

void ArmoryCardController::SetGrayscaleAmount(float progress, float time, float delay) {
    // After DisableGrayscaleMaterial this returns at once, so a later redraw does not put the grey
    // material back on a preview.
    if (!_shouldUseGrayscale) return;
    // Created on first use and copied from the assigned material, so changing the progress affects
    // this card alone and leaves the shared material untouched.
    if (!_grayscaleInstance)
        _grayscaleInstance = grayscaleMaterial ? std::make_shared<engine::Material>(*grayscaleMaterial)
                                               : engine::Material::Create("Grayscale (card)", "UI/Grayscale");
    for (const auto& handle : grayscalingImages)
        if (engine::Image* image = handle.Get()) image->SetMaterial(_grayscaleInstance);
    // An earlier sweep must stop first, or it would go on writing its own progress over the new
    // one.
    engine::Tweens::KillTweensOf(_grayscaleInstance.get());
    // With no sweep there is nothing to measure, so a fixed range of 0 to 1 is used and the
    // progress is set directly.
    if (time == 0.0f) {
        _grayscaleInstance->SetColorProperty("_Range", engine::Color{0.0f, 1.0f, 0.0f, 0.0f});
        ApplyGrayscale(progress);
        return;
    }
    // The effect sweeps over the images' vertical viewport range on the UI canvas's camera.
    float lowest = std::numeric_limits<float>::max();
    // The bounds start inverted, so the first measured image replaces both.
    float highest = std::numeric_limits<float>::lowest();
    for (const auto& handle : grayscalingImages) {
        const engine::Image* image = handle.Get();
        const engine::Canvas* canvas =
            image != nullptr ? image->Owner().GetComponentInParent<engine::Canvas>() : nullptr;
        const engine::Camera* camera = canvas != nullptr ? canvas->WorldCamera() : nullptr;
        // Images without a canvas camera cannot be placed in the viewport and are left out; the
        // height test also prevents a division by zero.
        if (camera == nullptr || camera->PixelHeight() <= 0) continue;
        const auto& rect = image->Owner().GetTransformAs<engine::RectTransform>();
        const float centre = camera->WorldToViewportPoint(rect.Position()).y;
        const float half = rect.GetRect().height / static_cast<float>(camera->PixelHeight());
        lowest = std::min(lowest, centre - half);
        highest = std::max(highest, centre + half);
    }
    // Still inverted means that no image could be measured, so the whole 0 to 1 range is used.
    if (lowest > highest) {
        lowest = 0.0f;
        highest = 1.0f;
    }
    _grayscaleInstance->SetColorProperty("_Range", engine::Color{lowest, highest, 0.0f, 0.0f});
    const engine::Handle<ArmoryCardController> self(this);
    // The material is set as the tween's target so that KillTweensOf finds it on the next call,
    // and the link ties the tween to this card.
    engine::Tweens::Float(grayscaleProgress, progress, time,
                          [self](float value) {
                              if (ArmoryCardController* card = self.Get()) card->ApplyGrayscale(value);
                          })
        .SetDelay(delay)
        .SetTarget(_grayscaleInstance.get())
        .SetLink(*this);
}

void ArmoryCardController::DisableGrayscaleMaterial() {
    // The images go back to the standard material and a running sweep is stopped. Clearing the
    // flag last makes later SetGrayscaleAmount calls do nothing.
    for (const auto& handle : grayscalingImages)
        if (engine::Image* image = handle.Get()) image->SetMaterial(standardUIMaterial);
    if (_grayscaleInstance) engine::Tweens::KillTweensOf(_grayscaleInstance.get());
    grayscaleProgress = 1.0f;
    _shouldUseGrayscale = false;
}

// Overlays

void ArmoryCardController::ShowShine() {
    SetActive(shineContainer, true);
}

void ArmoryCardController::HideShine() {
    SetActive(shineContainer, false);
}

void ArmoryCardController::ShowNewMessage() {
    SetActive(newMessageContainer, true);
}

void ArmoryCardController::HideNewMessage() {
    SetActive(newMessageContainer, false);
}

void ArmoryCardController::ShowUpgradeParticle() {
    if (engine::ParticleSystem* particle = upgradeParticle.Get()) {
        // Stopped first so that an upgrade soon after another plays the effect from its start.
        particle->Stop();
        particle->Play();
    }
}

void ArmoryCardController::ShowUpgradeButtonPlaceholder() {
    // Switches off the button's whole object instead of calling Hide, and the placeholder takes
    // its place.
    if (CardUpgradeButton* button = cardUpgradeButton.Get()) button->Owner().SetActive(false);
    SetActive(upgradeButtonPlaceHolder, true);
}

// Count-downs

void ArmoryCardController::ShowCountDownTimer(bool top) {
    // Shows exactly one of the two timers. UpdateCountdownTimer fills both labels, so the text is
    // right whichever is visible.
    SetActive(countdownTimerTopContainer, top);
    SetActive(countdownTimerBottomContainer, !top);
}

void ArmoryCardController::HideCountDownTimer() {
    SetActive(countdownTimerTopContainer, false);
    SetActive(countdownTimerBottomContainer, false);
    countdownShownSecond = -1;
}

void ArmoryCardController::UpdateCountdownTimer(const std::string& text) {
    SetText(countDownTimerTopText, text);
    SetText(countDownTimerBottomText, text);
    // Passes the same text on, so copies subscribed in HandleVisualsIfTryEquipped show it too. A
    // copy emits from its own signal in turn, which lets a copy of a copy follow.
    OnCountdownTimerTick.Emit(text);
}

void ArmoryCardController::ShowBattleCountdown() {
    SetActive(battleCountdownContainer, true);
}

void ArmoryCardController::HideBattleCountdown() {
    SetActive(battleCountdownContainer, false);
}

void ArmoryCardController::UpdateBattleCountdownText(int battlesLeft) {
    // For example, 2 gives "tries left: 2". The number itself, not the text, is passed on to
    // subscribed copies.
    SetText(battleCountDownText, engine::Str("tries left: ", battlesLeft));
    OnBattleCountdownTick.Emit(battlesLeft);
}

// Looks of copies

void ArmoryCardController::ShowPreviewVersion(ArmoryCardController& source) {
    // Must be stored before ShowUpgradeButton or HandleVisualsIfTryEquipped is called; without it
    // the first does nothing and the second only logs a warning.
    originalCardController = engine::Handle<ArmoryCardController>(&source);
    // Lets OnCardClick through, since a preview reacts to clicks by opening the armory page.
    CanOpenArmoryPopup = true;
    HideNewMessage();
    DisableGrayscaleMaterial();
    SetActive(equippedContainer, false);
    if (CardUpgradeButton* button = cardUpgradeButton.Get()) button->Hide(0.0f, engine::Ease::Linear);
    const engine::Handle<ArmoryCardController> self(this);
    OnCardClicked = [self] {
        if (ArmoryCardController* card = self.Get()) card->OpenArmoryPage();
    };
    SetActive(disableContainerOnlyForRvTry, false);
    // The trial overlays are cleared here, so HandleVisualsIfTryEquipped has to run afterwards to
    // bring them back.
    HideCountDownTimer();
    HideBattleCountdown();
}

void ArmoryCardController::ShowUpgradeButton() {
    ArmoryCardController* source = originalCardController.Get();
    if (source == nullptr) return;
    const engine::Handle<ArmoryCardController> self(this);
    // The subscription is kept in parentUpdate, and RemoveParentUpdateCallback ends it by
    // resetting that member.
    parentUpdate = source->OnCardUpdate.Subscribe([self] {
        if (ArmoryCardController* card = self.Get()) card->ParentCardUpdated();
    });
    if (CardUpgradeButton* button = cardUpgradeButton.Get()) {
        button->Show(0.0f, engine::Ease::Linear);
        // The state comes from the source card, not from this copy.
        button->UpdateState(*source);
    }
}

void ArmoryCardController::ParentCardUpdated() {
    ArmoryCardController* source = originalCardController.Get();
    if (source == nullptr) return;
    // The order matters: the redraw restores the normal look, ShowPreviewVersion strips it again
    // and hides the button, and ShowUpgradeButton brings the button back. The old subscription is
    // dropped before the new one is made.
    UpdateCard();
    ShowPreviewVersion(*source);
    RemoveParentUpdateCallback();
    ShowUpgradeButton();
}

void ArmoryCardController::RemoveParentUpdateCallback() {
    parentUpdate.Reset();
}

void ArmoryCardController::HandleVisualsIfTryEquipped() {
    ArmoryCardController* source = originalCardController.Get();
    if (source == nullptr) {
        engine::Log::Warning(
            "Trying to make armory card to subscribe to its original card's countdown timer ticks "
            "but originalCardController is not assigned.");
        return;
    }
    const ArmoryManager* manager = ArmoryManager::Instance();
    // Nothing is shown unless trials are switched on, the source allows them and the source is on
    // trial now.
    if (!ArmoryRemoteSettings::config.rvTryModeAvailable || !source->Config().rvTryAccessible ||
        manager == nullptr || !manager->IsCardTemporaryEquipped(*source))
        return;
    const engine::Handle<ArmoryCardController> self(this);
    // The trial type decides both the overlay and the signal to follow. The label is filled by the
    // source's next tick, not at the moment of subscribing.
    if (source->Config().temporaryEquipmentType == TemporaryEquipmentType::BattleLimited) {
        ShowBattleCountdown();
        parentBattleTick = source->OnBattleCountdownTick.Subscribe([self](int left) {
            if (ArmoryCardController* card = self.Get()) card->UpdateBattleCountdownText(left);
        });
    } else {
        // The timer sits at the bottom when upgrading from the map is on, otherwise at the top.
        ShowCountDownTimer(!ArmoryRemoteSettings::config.cardUpgradeFromMap);
        parentTimerTick = source->OnCountdownTimerTick.Subscribe([self](const std::string& text) {
            if (ArmoryCardController* card = self.Get()) card->UpdateCountdownTimer(text);
        });
    }
}

void ArmoryCardController::ShowStrategyPopupVersion() {
    HideNewMessage();
    // Forces full colour whatever the record says, so it must follow any redraw.
    SetGrayscaleAmount(1.0f, 0.0f, 0.0f);
    SetActive(equippedContainer, false);
    if (CardUpgradeButton* button = cardUpgradeButton.Get()) button->Hide(0.0f, engine::Ease::Linear);
}

void ArmoryCardController::ShowUnlockVersion() {
    HideNewMessage();
    // Shown fully grey, without level, power, equipped mark, button or countdowns, even if the
    // record is already unlocked.
    SetGrayscaleAmount(0.0f, 0.0f, 0.0f);
    ToggleLevelText(false);
    SetActive(powerContainer, false);
    SetActive(equippedContainer, false);
    if (CardUpgradeButton* button = cardUpgradeButton.Get()) button->Hide(0.0f, engine::Ease::Linear);
    HideCountDownTimer();
    HideBattleCountdown();
}

void ArmoryCardController::ShowCardsAmountVersion() {
    HideNewMessage();
    SetGrayscaleAmount(1.0f, 0.0f, 0.0f);
    SetActive(equippedContainer, false);
    // The button stays, reduced to the copies count, unlike the other special looks, which hide
    // it.
    if (CardUpgradeButton* button = cardUpgradeButton.Get()) button->ShowOnlyCardsAmount(*this);
    if (engine::SceneObject* box = rewardedCardsContainer.Get()) {
        box->SetActive(true);
        engine::Transform& transform = box->GetTransform();
        // A growth tween still running would fight the reset to zero, so it is ended before the
        // box starts again from nothing.
        engine::Tweens::KillTweensOf(&transform);
        transform.SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
        engine::Tweens::Scale(transform, engine::Vector3(1.0f, 1.0f, 1.0f), RewardBoxGrowSeconds)
            .SetEase(engine::Ease::OutExpo)
            .SetLink(*this);
    }
}

// Card rewards

void ArmoryCardController::DoCardsUnlockedAnimation(int collectedCardsAmountBeforeReward) {
    // Plays the reward of CollectNewCards, which must have run before, as it sets the "+" amount
    // and the new total. With 5 copies before and 4 rewarded, the button starts at 5, the label
    // reads "+4" and the count then runs to 9. Each callback looks the card up again and stops if
    // it is gone.
    CardUpgradeButton* button = cardUpgradeButton.Get();
    if (button == nullptr) return;
    const engine::Handle<ArmoryCardController> self(this);
    button->Show(
        CollectAnimationSeconds, engine::Ease::OutBack,
        [self, collectedCardsAmountBeforeReward] {
            ArmoryCardController* card = self.Get();
            if (card == nullptr) return;
            card->ShowCardsAmountVersion();
            if (CardUpgradeButton* b = card->cardUpgradeButton.Get())
                b->UpdateCollectedCardsAmount(static_cast<float>(collectedCardsAmountBeforeReward), 0.0f);
            SetText(card->rewardedCardsAmountText, engine::Str("+", card->_rewardedCardsAmount));
        },
        [self] {
            ArmoryCardController* card = self.Get();
            if (card == nullptr) return;
            if (engine::VerticalLayoutGroup* layout = card->verticalLayoutGroup.Get())
                engine::LayoutRebuilder::ForceRebuild(
                    layout->Owner().GetTransformAs<engine::RectTransform>());
        },
        [self, collectedCardsAmountBeforeReward] {
            ArmoryCardController* card = self.Get();
            if (card == nullptr) return;
            // A tween with an empty setter serves as a plain delay. It is linked to the card, and
            // the final count is read from the record only when the delay ends.
            engine::Tweens::Float(0.0f, 1.0f, CollectCountDelaySeconds, [](float) {})
                .SetLink(*card)
                .OnComplete([self, collectedCardsAmountBeforeReward] {
                    ArmoryCardController* c = self.Get();
                    if (c == nullptr) return;
                    if (CardUpgradeButton* b = c->cardUpgradeButton.Get())
                        b->AnimateCollectedCardsAmount(collectedCardsAmountBeforeReward,
                                                       c->cardData().collectedCardsAmount);
                });
        });
}
