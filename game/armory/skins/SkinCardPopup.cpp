#include "game/armory/skins/SkinCardPopup.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/sdk/Quenkit.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/screens/PopupAnimation.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/localization/ScriptLocalization.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/ui/popups/SimpleMessagePopup.h"
#include "game/records/SmallRecords.h"

namespace {

constexpr float NoVideoToastSeconds = 2.0f;

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& value) {
    if (engine::Text* text = label.Get())
        ScriptLocalization::SetLocalizedText(*text, value, ScriptLocalization::fonts());
}

void MoveSlider(const engine::Handle<engine::Slider>& slider, float value,
                const engine::Component& cardOwner) {
    if (engine::Slider* s = slider.Get()) {
        engine::Tweens::KillTweensOf(s);
        engine::Tweens::Value(*s, value, SkinCardPopup::SliderSeconds).SetLink(cardOwner);
    }
}

// A whole number filling the whole text (spaces around it allowed); nothing otherwise.
std::optional<int> ParseWhole(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    int value = 0;
    const auto [ptr, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool IsDebugMode() {
    DataManager* data = DataManager::Instance();
    return data != nullptr && data->DebugData().DebugMode;
}

} // namespace

WeaponSkinHandler* SkinCardPopup::Handler() const {
    ArmoryCardController* card = _armoryCardController.Get();
    return card != nullptr ? card->weaponSkinHandler.Get() : nullptr;
}

void SkinCardPopup::OnEnable() {
    inputEdits.Clear();
    const engine::Handle<SkinCardPopup> self(this);
    if (engine::InputField* input = rvInput.Get())
        inputEdits += input->OnEndEdit().Subscribe([self](const std::string& text) {
            if (SkinCardPopup* popup = self.Get()) popup->OnRVValueChange(text);
        });
    if (engine::InputField* input = killInput.Get())
        inputEdits += input->OnEndEdit().Subscribe([self](const std::string& text) {
            if (SkinCardPopup* popup = self.Get()) popup->OnKillValueChange(text);
        });
}

void SkinCardPopup::OnDisable() {
    inputEdits.Clear();
}

// Opening and closing

void SkinCardPopup::OpenPopup(ArmoryCardController& card, const CardSkinConfig& skin) {
    _armoryCardController = engine::Handle<ArmoryCardController>(&card);
    _skin = skin;
    if (!Owner().ActiveSelf()) ScreenLog::Report("popup SkinCardPopup shown");
    Owner().SetActive(true);
    isOpen = true;
    PopupAnimation::Open(panel.Get(), dimedBackground.Get(), *this);
    SetButtonState();
    SetContent();
}

void SkinCardPopup::ClosePopup() {
    if (!isOpen) return;
    isOpen = false;
    CloseEditContainer();
    const engine::Handle<SkinCardPopup> self(this);
    const auto finish = [self] {
        SkinCardPopup* popup = self.Get();
        if (popup == nullptr || popup->isOpen) return;
        SetActive(popup->killBlock, false);
        SetActive(popup->rvBlock, false);
        if (popup->Owner().ActiveSelf()) ScreenLog::Report("popup SkinCardPopup hidden");
        popup->Owner().SetActive(false);
    };
    PopupAnimation::Close(panel.Get(), dimedBackground.Get(), *this, finish);
}

// State and content

void SkinCardPopup::SetButtonState() {
    WeaponSkinHandler* handler = Handler();
    if (handler == nullptr) return;
    _isEquipped = handler->IsSkinEquipped(_skin);
    _isUnlocked = handler->IsSkinUnlocked(_skin);
    engine::Button* button = equipButton.Get();
    if (_isEquipped) {
        if (button != nullptr) button->Owner().SetActive(false);
        SetActive(equippedMark, true);
        SetActive(lockBlock, false);
        return;
    }
    SetActive(equippedMark, false);
    if (button != nullptr) {
        button->Owner().SetActive(true);
        button->SetInteractable(_isUnlocked);
    }
    SetActive(lockBlock, !_isUnlocked);
}

void SkinCardPopup::SetContent() {
    if (engine::Image* picture = icon.Get()) picture->SetSprite(_skin.weaponSkinIcon);
    SetText(nameText, _skin.cardSkinTypeConfig.Name);
    SetActive(killBlock, false);
    SetActive(rvBlock, false);
    const bool kill = HasRequirement(_skin.requirement, RequirementSkin::Kill);
    const bool rv = HasRequirement(_skin.requirement, RequirementSkin::Rv);
    if (kill) {
        SetActive(killBlock, true);
        UpdateKillBlock();
    }
    if (rv) {
        SetActive(rvBlock, true);
        UpdateRvBlock();
    }
    SetActive(requirementTextBlock, kill || rv);
    if (engine::RectTransform* rect = panel.Get()) engine::LayoutRebuilder::ForceRebuild(*rect);
}

void SkinCardPopup::UpdateKillBlock() {
    const ArmoryCardController* card = _armoryCardController.Get();
    if (card == nullptr) return;
    const int kills = card->cardData().totalKillsAmount;
    const int needed = _skin.killAmount;
    SetText(killTitle,
            engine::Str(ScriptLocalization::Kill(), " ", needed, " ", ScriptLocalization::Units()));
    const float progress =
        needed > 0 ? std::min(static_cast<float>(kills) / static_cast<float>(needed), 1.0f) : 1.0f;
    MoveSlider(killSlider, progress, *this);
    SetText(killText, kills < needed ? engine::Str(kills, "/", needed) : ScriptLocalization::Completed_());
}

void SkinCardPopup::UpdateRvBlock() {
    WeaponSkinHandler* handler = Handler();
    if (handler == nullptr) return;
    _watchedRvAmount = handler->WatchedRVAmount(_skin);
    _maxRvAmount = _skin.RVAmount;
    SetText(rvTitle,
            engine::Str(ScriptLocalization::Watch(), " ", _maxRvAmount, " ", ScriptLocalization::ADs()));
    SetText(rvCountText, engine::Str(_watchedRvAmount, "/", _maxRvAmount));
    MoveSlider(rvSlider,
               _maxRvAmount > 0 ? static_cast<float>(_watchedRvAmount) / static_cast<float>(_maxRvAmount)
                                : 1.0f,
               *this);
    const bool done = _watchedRvAmount == _maxRvAmount;
    if (engine::Button* button = watchButton.Get()) button->SetInteractable(!done);
    if (done) SetText(rvCountText, ScriptLocalization::Completed_());
    SetActive(videoIcon, !done);
}

// Buttons

void SkinCardPopup::WatchRV() {
    engine::Quenkit& sdk = GameServices::Sdk();
    if (!sdk.IsRewardedVideoAvailable(engine::ShowLogs::Yes)) {
        if (SimpleMessagePopup* toast = SimpleMessagePopup::Instance())
            toast->ShowMessage(SimpleMessagePopup::NoAdVideoAvailableMassage(), NoVideoToastSeconds);
        return;
    }
    const engine::Handle<SkinCardPopup> self(this);
    const engine::Handle<ArmoryCardController> card = _armoryCardController;
    const CardSkinConfig skin = _skin;
    sdk.ShowRewardedVideo(
        [self, card, skin](bool rewarded) {
            ArmoryCardController* cardOwner = card.Get();
            WeaponSkinHandler* handler = cardOwner != nullptr ? cardOwner->weaponSkinHandler.Get() : nullptr;
            if (!rewarded || handler == nullptr) return;
            handler->SetWatchedRVAmount(skin, handler->WatchedRVAmount(skin) + 1);
            handler->CheckSkinState(skin);
            if (SkinCardPopup* popup = self.Get();
                popup != nullptr && popup->isOpen && popup->_skin == skin) {
                popup->SetButtonState();
                popup->UpdateRvBlock();
            }
        },
        RvPlacement);
}

void SkinCardPopup::OnEquipBtnClick() {
    WeaponSkinHandler* handler = Handler();
    if (handler == nullptr || !handler->IsSkinUnlocked(_skin)) return;
    handler->EquipSkin(_skin);
    SetButtonState();
    ClosePopup();
}

// Debug edit block

void SkinCardPopup::OpenEditContainer() {
    if (!IsDebugMode()) return;
    SetActive(debugEditContainer, true);
    if (engine::InputField* input = rvInput.Get())
        input->SetTextWithoutNotify(
            engine::Str(Handler() != nullptr ? Handler()->WatchedRVAmount(_skin) : 0));
    if (engine::InputField* input = killInput.Get()) {
        const ArmoryCardController* card = _armoryCardController.Get();
        input->SetTextWithoutNotify(engine::Str(card != nullptr ? card->cardData().totalKillsAmount : 0));
    }
}

void SkinCardPopup::CloseEditContainer() {
    SetActive(debugEditContainer, false);
}

void SkinCardPopup::OnRVValueChange(const std::string& text) {
    WeaponSkinHandler* handler = Handler();
    if (!IsDebugMode() || handler == nullptr) return;
    const std::optional<int> value = ParseWhole(text);
    if (!value) return;
    handler->SetWatchedRVAmount(_skin, std::clamp(*value, 0, std::max(_skin.RVAmount, 0)));
    AfterDebugChange();
}

void SkinCardPopup::OnKillValueChange(const std::string& text) {
    ArmoryCardController* card = _armoryCardController.Get();
    if (!IsDebugMode() || card == nullptr) return;
    const std::optional<int> value = ParseWhole(text);
    if (!value) return;
    card->cardData().totalKillsAmount = std::max(*value, 0);
    card->SaveCardData();
    AfterDebugChange();
}

void SkinCardPopup::AfterDebugChange() {
    SetContent();
    if (WeaponSkinHandler* handler = Handler()) handler->CheckSkinState(_skin);
    SetButtonState();
}

void SkinCardPopup::UnlockSkinWithDebug() {
    WeaponSkinHandler* handler = Handler();
    if (!IsDebugMode() || handler == nullptr || handler->IsSkinUnlocked(_skin)) return;
    handler->UnlockSkin(_skin);
    handler->EquipSkin(_skin);
    SetButtonState();
}
