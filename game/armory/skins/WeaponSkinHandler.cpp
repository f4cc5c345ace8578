/*
 * Decides which skins of a card are worn, unlocked or earned, and keeps the card's saved record,
 * the visible tiles and the armory manager in step. Skins are matched by GUID, while the video
 * counts are matched by the skin's position in the card's list. Requirement checks lead through
 * CheckSkinState to UnlockSkin, and changes to the record are followed by SaveCardData. The tiles
 * are optional: with no list built, the record still changes and the tile updates are skipped.
 */
#include "game/armory/skins/WeaponSkinHandler.h"

#include <algorithm>

#include "engine/routine/Task.h"
#include "engine/scene/SceneObject.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/skins/CardSkinConfig.h"
#include "game/armory/skins/SkinCardPopup.h"
#include "game/armory/skins/WeaponSkinItem.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/records/ArmoryRecords.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;
using Brevanta::Veltrane::Armory::SkinData;

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// Card and record

ArmoryCardController& WeaponSkinHandler::FindCard() const {
    // The lookup is repeated while the handle is empty, so a card controller that appears after a
    // failed call is still found.
    if (!_armoryCardControllerField)
        _armoryCardControllerField =
            engine::Handle<ArmoryCardController>(Owner().GetComponent<ArmoryCardController>());
    ArmoryCardController* card = _armoryCardControllerField.Get();
    if (card == nullptr) throw GameLogicException(NoCardMessage);
    return *card;
}

ArmoryCardController& WeaponSkinHandler::Card() {
    return FindCard();
}

const ArmoryCardController& WeaponSkinHandler::Card() const {
    return FindCard();
}

SkinData& WeaponSkinHandler::Data() {
    return Card().cardData().skinData;
}

const SkinData& WeaponSkinHandler::Data() const {
    return Card().cardData().skinData;
}

const std::vector<CardSkinConfig>& WeaponSkinHandler::Skins() const {
    // Static, because a reference is returned and has to outlive the call when the card has no
    // config.
    static const std::vector<CardSkinConfig> none;
    const ArmoryCardController& card = Card();
    return card.cardConfig ? card.cardConfig->cardSkinConfigs : none;
}

// Set-up

void WeaponSkinHandler::Initialize() {
    SetDefaultSkin();
    SetDefaultRVData();
}

void WeaponSkinHandler::SetDefaultSkin() {
    const std::vector<CardSkinConfig>& skins = Skins();
    SkinData& data = Data();
    // An existing worn id is left alone even if it matches no skin; GetCurrentSkinConfig covers
    // that case without changing the record.
    if (skins.empty() || !data.equipedSkin.empty()) return;
    const std::string& first = skins.front().GUID;
    if (!Contains(data.unlockedSkins, first)) data.unlockedSkins.push_back(first);
    data.equipedSkin = first;
    Card().SaveCardData();
}

void WeaponSkinHandler::SetDefaultRVData() {
    const std::size_t count = Skins().size();
    SkinData& data = Data();
    // A list longer than the skin count is kept, so resize never cuts off saved counts. With three
    // skins, {2} becomes {2, 0, 0}, while {2, 1, 0, 4} stays as it is.
    if (!data.skinsWatchedRVAmounts.empty() && data.skinsWatchedRVAmounts.size() >= count) return;
    data.skinsWatchedRVAmounts.resize(count, 0);
    Card().SaveCardData();
}

// Queries

const CardSkinConfig* WeaponSkinHandler::GetCurrentSkinConfig() {
    SetDefaultSkin();
    const std::vector<CardSkinConfig>& skins = Skins();
    if (skins.empty()) return nullptr;
    // With skins switched off, the saved choice is ignored but not overwritten, so it applies
    // again once they are on.
    if (!ArmoryRemoteSettings::config.cardSkinsAvailable) return &skins.front();
    const CardSkinConfig* worn = GetSkinByGUID(Data().equipedSkin);
    // A saved id of a skin the card no longer has wears the first skin.
    return worn != nullptr ? worn : &skins.front();
}

const CardSkinConfig* WeaponSkinHandler::GetSkinByGUID(std::string_view guid) const {
    for (const CardSkinConfig& skin : Skins())
        if (skin.GUID == guid) return &skin;
    return nullptr;
}

bool WeaponSkinHandler::IsSkinUnlocked(const CardSkinConfig& skin) const {
    return Contains(Data().unlockedSkins, skin.GUID);
}

bool WeaponSkinHandler::IsSkinEquipped(const CardSkinConfig& skin) const {
    // A record with no worn skin holds an empty id; without the first test, a skin with an empty
    // GUID would count as equipped.
    return !skin.GUID.empty() && Data().equipedSkin == skin.GUID;
}

int WeaponSkinHandler::IndexOf(const CardSkinConfig& skin) const {
    const std::vector<CardSkinConfig>& skins = Skins();
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i].GUID == skin.GUID) return static_cast<int>(i);
    return -1;
}

int WeaponSkinHandler::WatchedRVAmount(const CardSkinConfig& skin) const {
    const int index = IndexOf(skin);
    const std::vector<int>& watched = Data().skinsWatchedRVAmounts;
    // The saved list may still be shorter than the skin list, so an unpadded position reads as
    // zero videos watched.
    return index >= 0 && static_cast<std::size_t>(index) < watched.size()
               ? watched[static_cast<std::size_t>(index)]
               : 0;
}

void WeaponSkinHandler::SetWatchedRVAmount(const CardSkinConfig& skin, int amount) {
    const int index = IndexOf(skin);
    if (index < 0) return;
    // Pads the list before the write: afterwards it holds at least one count per skin, so the
    // index found above is in range.
    SetDefaultRVData();
    Data().skinsWatchedRVAmounts[static_cast<std::size_t>(index)] = amount;
    Card().SaveCardData();
}

// Requirements

bool WeaponSkinHandler::IsRVRequirementCompleted(const CardSkinConfig& skin) const {
    return WatchedRVAmount(skin) == skin.RVAmount;
}

bool WeaponSkinHandler::IsKillRequirementCompled(const CardSkinConfig& skin) const {
    return Card().cardData().totalKillsAmount >= skin.killAmount;
}

bool WeaponSkinHandler::IsSkinRequirementCompleted(const CardSkinConfig& skin) const {
    // When both flags are set, both requirements must hold: enough kills with a video still
    // missing gives false. A skin with neither flag also gives false, so CheckSkinState does not
    // unlock it.
    const bool rv = HasRequirement(skin.requirement, RequirementSkin::Rv);
    if (HasRequirement(skin.requirement, RequirementSkin::Kill))
        return IsKillRequirementCompled(skin) && (!rv || IsRVRequirementCompleted(skin));
    if (rv) return IsRVRequirementCompleted(skin);
    return false;
}

// Changes

void WeaponSkinHandler::EquipSkin(const CardSkinConfig& skin) {
    // The old tile is looked up through equipedSkin, so this must run before the id is overwritten
    // below. Equipping the worn skin again deselects its tile and then selects it, which leaves it
    // selected.
    if (const CardSkinConfig* worn = GetSkinByGUID(Data().equipedSkin))
        if (WeaponSkinItem* item = GetWeaponSkinItemFromConfig(*worn)) item->DeSelectSkin();
    if (WeaponSkinItem* item = GetWeaponSkinItemFromConfig(skin)) item->SelectSkin();
    Data().equipedSkin = skin.GUID;
    ArmoryCardController& card = Card();
    // The record already holds the new id when the popup's weapon icon and the card's own icon are
    // refreshed.
    card.SaveCardData();
    if (ArmoryManager* manager = ArmoryManager::Instance()) manager->UpdateCardPopupWeaponIcon();
    card.SetIcon();
}

void WeaponSkinHandler::UnlockSkin(const CardSkinConfig& skin) {
    // Keeps unlockedSkins free of duplicates and stops a second registration with the manager.
    if (IsSkinUnlocked(skin)) return;
    Data().unlockedSkins.push_back(skin.GUID);
    ArmoryCardController& card = Card();
    card.SaveCardData();
    if (WeaponSkinItem* item = GetWeaponSkinItemFromConfig(skin)) item->UnlockSkinItem();
    ArmoryManager* manager = ArmoryManager::Instance();
    if (manager != nullptr) manager->RegisterUnlockedSkin(card, skin);
    // Outside a battle the unlock sequence starts right away. During one, the GUID is only marked,
    // and the skin's tile shows the mark when the list is next built.
    if (!GameServices::Get<IGameFlow>().IsBattling()) {
        if (manager != nullptr) engine::RunTask(manager->ShowUnlockedCardsSequence(), "ArmoryManager");
    } else {
        newUnlockedSkins.insert(skin.GUID);
    }
}

void WeaponSkinHandler::CheckSkinState(const CardSkinConfig& skin) {
    if (!IsSkinRequirementCompleted(skin)) return;
    UnlockSkin(skin);
    if (HasRequirement(skin.requirement, RequirementSkin::Kill) &&
        GameServices::Get<IGameFlow>().IsBattling())
        if (ArmoryManager* manager = ArmoryManager::Instance())
            manager->OnSkinUnlockedInBattle.Emit(skin.cardSkinTypeConfig.Icon);
}

void WeaponSkinHandler::CheckAllSkinsState() {
    // Skins already unlocked are left out because CheckSkinState would emit the battle signal for
    // them again, even though UnlockSkin returns early.
    for (const CardSkinConfig& skin : Skins())
        if (!IsSkinUnlocked(skin)) CheckSkinState(skin);
}

void WeaponSkinHandler::SkinClicked(const CardSkinConfig& skin) {
    if (SkinCardPopup* popup = SkinCardPopup::Instance()) popup->OpenPopup(Card(), skin);
}

// New marks

bool WeaponSkinHandler::IsNewUnlockedSkin(const CardSkinConfig& skin) const {
    return newUnlockedSkins.find(skin.GUID) != newUnlockedSkins.end();
}

void WeaponSkinHandler::ClearNewUnlockedSkin(const CardSkinConfig& skin) {
    if (const auto it = newUnlockedSkins.find(skin.GUID); it != newUnlockedSkins.end())
        newUnlockedSkins.erase(it);
}

// Tiles

void WeaponSkinHandler::SetWeaponSkinItems(std::vector<engine::Handle<WeaponSkinItem>> items) {
    // Replaces the whole previous set, so lookups do not reach tiles of an earlier list.
    _weaponSkinItems = std::move(items);
}

WeaponSkinItem* WeaponSkinHandler::GetWeaponSkinItemFromConfig(const CardSkinConfig& skin) const {
    // Handles can outlive their tiles, so empty ones are passed over; nullptr means the skin has
    // no live tile.
    for (const auto& handle : _weaponSkinItems)
        if (WeaponSkinItem* item = handle.Get(); item != nullptr && item->Skin().GUID == skin.GUID)
            return item;
    return nullptr;
}
