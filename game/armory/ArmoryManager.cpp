/*
 * Builds the card groups at start-up, switches the equipped card within a group and answers
 * questions about the cards. Initialize picks the active gun and missile sets and joins them with
 * the drone, helper and bullet cards into allCards. Id lookup, power totals and unlock queries
 * walk that list, so they find nothing before it is filled. Equipped and unlocked state is read
 * from each card's cardData, while _previousTotalPower is the baseline that power changes are
 * measured from.
 */
#include "game/armory/ArmoryManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/screens/ArmoryPageUI.h"
#include "game/armory/skins/WeaponSkinHandler.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/records/ArmoryData.h"
#include "game/records/GameData.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;
using CardType = CardConfig::CardType;

// Gives the prefix that EquipNewCard joins with "Equip", so a missile card is reported as
// "MissileEquip". Bullet and values outside the enum leave the switch and share the last return.
const char* GroupEventName(CardType kind) {
    switch (kind) {
    case CardType::gun:
        return "Gun";
    case CardType::missile:
        return "Missile";
    case CardType::drone:
        return "Drone";
    case CardType::helper:
        return "Helper";
    case CardType::bullet:
        break;
    }
    return "Bullet";
}

void SetActive(const engine::Handle<ArmoryCardController>& card, bool active) {
    if (ArmoryCardController* c = card.Get()) c->Owner().SetActive(active);
}

// Whether the remote switches show the cards of this kind (and the kind's cards are initialised).
bool KindIsShown(CardType kind) {
    const ArmoryRemoteSettings& armory = ArmoryRemoteSettings::config;
    switch (kind) {
    case CardType::gun:
        return true;
    case CardType::missile:
        return armory.missilesAvailable;
    case CardType::drone:
        return armory.dronesAvailable;
    case CardType::helper:
        return armory.helpersAvailable;
    case CardType::bullet:
        break;
    }
    // Bullet cards have no on/off switch of their own; they are shown only while the show-up type
    // is 0.
    return armory.armoryWeaponsShowUpTypeInt == 0;
}

} // namespace

// Start-up and battle

void ArmoryManager::Initialize() {
    // 1. The trials are the saved list itself (Trials()).
    // 2-3. Only the active gun and missile sets are on the page.
    for (const CardList* set : {&gunStandardCards, &newGunsSet1, &newGunsSet2, &specialGunCardsStandard,
                                &specialGunCardsNewWeapons1, &specialGunCardsNewWeapons2})
        for (const auto& card : *set)
            SetActive(card, false);
    // The groups are copies, so changing them later leaves the authored sets as they were. All six
    // sets are hidden before these two are shown, so a card listed in both a hidden and an active
    // set still ends up visible.
    _gunCards = newGunsSet1;
    _specialGunCards = specialGunCardsNewWeapons1;
    for (const auto& card : _gunCards)
        SetActive(card, true);
    for (const auto& card : _specialGunCards)
        SetActive(card, true);

    // 4. Sections.
    const ArmoryRemoteSettings& armory = ArmoryRemoteSettings::config;
    if (ArmoryPageUI* page = armoryPageUI.Get()) {
        page->SetMissilesContainerState(armory.missilesAvailable);
        page->SetDronesContainerState(armory.dronesAvailable);
        page->SetHelpersContainerState(armory.helpersAvailable);
    }

    // 5-6.
    _unlockedCards.clear();
    // Emptied first so that no card is listed twice. The group order here is also the order in
    // which GetUnlockedNotMaxedCards and GetCardsToUnlockByBaseIndex return their cards.
    allCards.clear();
    for (const CardList* group : {&_gunCards, &_specialGunCards, &droneCards, &helperCards, &bulletCards})
        allCards.insert(allCards.end(), group->begin(), group->end());
    // Must come after allCards is filled: a trial is kept only if its card is found there, so with
    // an empty list every saved trial would be dropped.
    DropTrialsOfUnknownCards();

    // 7. The cards.
    for (const auto& handle : allCards)
        if (ArmoryCardController* card = handle.Get()) card->Initialize();
    // Set before the remaining steps, so listeners and calls they trigger already see
    // IsInitialized() return true.
    initialized = true;

    // 8.
    if (ArmoryPageUI* page = armoryPageUI.Get()) page->RebuildLayoutGroups();
    UpdateUnlockedAmounts();

    // 9. The very first start gets the default stock; listeners see -1 as the old value.
    if (MissilesAmount() == -1) UpdateMissilesAmount(defaultMissilesAmount + 1);

    // 10. Trials.
    if (armory.rvTryModeAvailable) {
        timerCheckerRunning = true;
        // The callback holds a handle instead of the raw pointer, so a signal that arrives when
        // the manager no longer resolves does nothing.
        const Self self(this);
        openHomeAfterBattle = GameServices::Get<IGameFlow>().OnOpenHomeAfterBattle.Subscribe([self] {
            if (ArmoryManager* manager = self.Get()) manager->TemporaryEquipmentBattleChecker();
        });
        // Makes the same check once at start-up, without waiting for the first return from battle.
        TemporaryEquipmentBattleChecker();
    } else {
        // Walk a copy: each end removes its record from the saved list.
        const std::vector<TemporaryEquippedArmoryCardInfo> trials = Trials();
        // With trials switched off, the saved ones are ended right away. Index -1 makes each call
        // look its record up, because positions in the copy stop matching the saved list after the
        // first removal.
        for (const TemporaryEquippedArmoryCardInfo& record : trials)
            HandleTemporaryEquippedCardOnRelease(record, -1);
    }

    // 11. A gun is always equipped.
    if (FirstEquippedIn(_gunCards) == nullptr && !_gunCards.empty())
        if (ArmoryCardController* first = _gunCards.front().Get()) EquipNewCard(*first);

    // 12.
    _previousTotalPower = TotalPower();
}

// Known means present in allCards, so a trial of a card that sits only in an inactive gun or
// missile set is dropped too.
void ArmoryManager::DropTrialsOfUnknownCards() {
    std::vector<TemporaryEquippedArmoryCardInfo>& trials = Trials();
    // remove_if calls this exactly once per trial, so each dropped one is logged once.
    const auto unknown = [this](const TemporaryEquippedArmoryCardInfo& record) {
        if (GetCardByCacheId(record.TemporaryEquippedCardId()) != nullptr) return false;
        engine::Log::Warning(engine::Str("ArmoryManager: the saved free trial of '",
                                         record.TemporaryEquippedCardId(),
                                         "' names no card of the armory; it is dropped"));
        return true;
    };
    // The kept trials move forward in their old order: A, X, B with X unknown becomes A, B. The
    // game is saved only when something was dropped.
    const auto dropped = std::remove_if(trials.begin(), trials.end(), unknown);
    if (dropped == trials.end()) return;
    trials.erase(dropped, trials.end());
    if (DataManager* data = DataManager::Instance()) data->SaveGameData();
}

void ArmoryManager::OnBattleStarted() {
    // Only the flag is reset; cards and skins still queued for their reveal stay queued.
    cardWasUnlocked = false;
}

void ArmoryManager::Update() {
    // Initialize sets the flag only when rvTryModeAvailable is on, so otherwise a frame costs just
    // this test.
    if (timerCheckerRunning) TemporaryEquipmentTimerCheck();
}

// Equipping and power

void ArmoryManager::EquipNewCard(ArmoryCardController& card, const CardList* group) {
    // Unequipping comes before Equip and also covers the card itself if it is already equipped. In
    // the other order the loop would take the new card off again.
    const CardList& members = group != nullptr ? *group : GroupOf(card.Kind());
    for (const auto& handle : members)
        if (ArmoryCardController* other = handle.Get(); other != nullptr && other->cardData().isEquipped)
            other->UnEquip();
    card.Equip();
    // When no report is made, _previousTotalPower keeps its value, so the next report carries the
    // whole change built up since the last one.
    if (Brevanta::BattleGameplay::LevelRemoteSettings::config.duelBattlesAvailable &&
        OnPowerChanged.SubscriberCount() > 0)
        ReportPowerChange();
    if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
        analytics->CardEquipEvent(engine::Str(GroupEventName(card.Kind()), "Equip"), card.cardConfig->Name());
}

// Walks allCards, so a card that is only in an inactive gun or missile set adds nothing even if
// its record says equipped.
int ArmoryManager::TotalPower() const {
    int total = 0;
    for (const auto& handle : allCards)
        if (const ArmoryCardController* card = handle.Get(); card != nullptr && card->cardData().isEquipped)
            total += card->CalculatePower();
    return total;
}

// Moves the baseline as it reads it: going from 100 to 130 returns 30, and a second call straight
// after returns 0. The baseline is shared with ReportPowerChange, so a change taken here is
// missing from the next OnPowerChanged.
int ArmoryManager::PowerDelta() {
    const int total = TotalPower();
    const int delta = total - _previousTotalPower;
    _previousTotalPower = total;
    return delta;
}

void ArmoryManager::ReportPowerChange() {
    const int total = TotalPower();
    // A baseline of 100 and a total of 130 emit 130 and 30. The baseline moves only after the
    // listeners have run, so a listener that calls PowerDelta still measures from the old one.
    OnPowerChanged.Emit(total, total - _previousTotalPower);
    _previousTotalPower = total;
}

void ArmoryManager::PropagateAboutCardUpgrade(ArmoryCardController& card) {
    // An unequipped card is not part of the total, so its upgrade changes nothing to report. The
    // duelBattlesAvailable setting that EquipNewCard checks plays no part here.
    if (card.cardData().isEquipped && OnPowerChanged.SubscriberCount() > 0) ReportPowerChange();
}

// Queries

template <class Manager> auto& ArmoryManager::GroupOfKind(Manager& manager, CardType kind) {
    // One switch serves both accessors: the returned reference follows the constness of manager,
    // so GroupOf gets a read-only list and EditableGroupOf one it can change.
    switch (kind) {
    case CardType::gun:
        return manager._gunCards;
    case CardType::missile:
        return manager._specialGunCards;
    case CardType::drone:
        return manager.droneCards;
    case CardType::helper:
        return manager.helperCards;
    case CardType::bullet:
        break;
    }
    return manager.bulletCards;
}

const ArmoryManager::CardList& ArmoryManager::GroupOf(CardType kind) const {
    return GroupOfKind(*this, kind);
}

ArmoryManager::CardList& ArmoryManager::EditableGroupOf(CardType kind) {
    return GroupOfKind(*this, kind);
}

// EquipNewCard clears the group before equipping, so normally one card at most matches; if several
// did, list order would decide.
ArmoryCardController* ArmoryManager::FirstEquippedIn(const CardList& group) const {
    for (const auto& handle : group)
        if (ArmoryCardController* card = handle.Get(); card != nullptr && card->cardData().isEquipped)
            return card;
    return nullptr;
}

// Lets the Config and Upgrade getters dereference without a test of their own. The plain card
// getters report the same case as nullptr instead.
ArmoryCardController& ArmoryManager::RequireEquipped(ArmoryCardController* card, const char* group) const {
    if (card == nullptr)
        throw GameLogicException(engine::Str("ArmoryManager: no ", group, " card is equipped"));
    return *card;
}

ArmoryCardController* ArmoryManager::GetEquippedSystemCard() const {
    return FirstEquippedIn(_gunCards);
}
ArmoryCardController* ArmoryManager::GetEquippedMissileCard() const {
    return FirstEquippedIn(_specialGunCards);
}
ArmoryCardController* ArmoryManager::GetEquippedAmmoCard() const {
    return FirstEquippedIn(bulletCards);
}
ArmoryCardController* ArmoryManager::GetEquippedDroneCard() const {
    return FirstEquippedIn(droneCards);
}
ArmoryCardController* ArmoryManager::GetEquippedHelperCard() const {
    return FirstEquippedIn(helperCards);
}

const CardConfig& ArmoryManager::GetEquippedSystemConfig() const {
    return *RequireEquipped(GetEquippedSystemCard(), "gun").cardConfig;
}
const CardConfig& ArmoryManager::GetEquippedMissileConfig() const {
    return *RequireEquipped(GetEquippedMissileCard(), "missile").cardConfig;
}
const CardConfig& ArmoryManager::GetEquippedAmmoConfig() const {
    return *RequireEquipped(GetEquippedAmmoCard(), "bullet").cardConfig;
}

std::vector<CardConfig::FeatureValues> ArmoryManager::GetEquippedSystemUpgrade() const {
    return RequireEquipped(GetEquippedSystemCard(), "gun").GetCurrentFeatureUpgrades();
}
std::vector<CardConfig::FeatureValues> ArmoryManager::GetEquippedMissileUpgrade() const {
    return RequireEquipped(GetEquippedMissileCard(), "missile").GetCurrentFeatureUpgrades();
}
std::vector<CardConfig::FeatureValues> ArmoryManager::GetEquippedAmmoUpgrade() const {
    return RequireEquipped(GetEquippedAmmoCard(), "bullet").GetCurrentFeatureUpgrades();
}
std::vector<CardConfig::FeatureValues> ArmoryManager::GetEquippedDroneUpgrade() const {
    return RequireEquipped(GetEquippedDroneCard(), "drone").GetCurrentFeatureUpgrades();
}
std::vector<CardConfig::FeatureValues> ArmoryManager::GetEquippedHelperUpgrade() const {
    return RequireEquipped(GetEquippedHelperCard(), "helper").GetCurrentFeatureUpgrades();
}

namespace {

const ArmoryCardController& ElementOf(const ArmoryManager::CardList& group, std::size_t index,
                                      const char* what) {
    // An index past the end and a null handle end the same way, in the exception below. The
    // getters that use this pass fixed positions, so reordering the active gun or missile set
    // changes which card counts as first or second.
    const ArmoryCardController* card = index < group.size() ? group[index].Get() : nullptr;
    if (card == nullptr) throw std::out_of_range(engine::Str("ArmoryManager: no ", what));
    return *card;
}

} // namespace

const CardConfig& ArmoryManager::GetFirstGunConfig() const {
    return *ElementOf(_gunCards, 0, "first gun card").cardConfig;
}

const CardConfig& ArmoryManager::GetSecondGunConfig() const {
    return *ElementOf(_gunCards, 1, "second gun card").cardConfig;
}

int ArmoryManager::GetSecondGunUnlockLevel() const {
    return GetSecondGunConfig().GetUnlockRequiredLevel();
}

bool ArmoryManager::IsSecondGunUnlocked() const {
    return ElementOf(_gunCards, 1, "second gun card").cardData().isUnlocked;
}

const CardConfig& ArmoryManager::GetFirstMissileCard() const {
    return *ElementOf(_specialGunCards, 0, "first missile card").cardConfig;
}

// The pointers are not owned by the result and must not be kept beyond the life of the card
// objects.
std::vector<ArmoryCardController*> ArmoryManager::GetUnlockedNotMaxedCards() const {
    std::vector<ArmoryCardController*> cards;
    for (const auto& handle : allCards)
        if (ArmoryCardController* card = handle.Get();
            card != nullptr && card->cardData().isUnlocked && !card->ComputeIsMaxLevel())
            cards.push_back(card);
    return cards;
}

std::vector<ArmoryCardController*> ArmoryManager::GetCardsToUnlockByBaseIndex(int baseIndex) const {
    std::vector<ArmoryCardController*> cards;
    for (const auto& handle : allCards) {
        ArmoryCardController* card = handle.Get();
        if (card == nullptr || card->cardData().isUnlocked ||
            card->cardConfig->unlockRequiredBase != baseIndex)
            continue;
        const CardType kind = card->Kind();
        // The switches matter only for these three kinds; gun and bullet cards pass on unlock
        // state and base index alone.
        if ((kind == CardType::missile || kind == CardType::drone || kind == CardType::helper) &&
            !KindIsShown(kind))
            continue;
        cards.push_back(card);
    }
    return cards;
}

// Only cards of the active groups can be found, and the first match in allCards order wins.
// DropTrialsOfUnknownCards relies on the nullptr result.
ArmoryCardController* ArmoryManager::GetCardByCacheId(std::string_view id) const {
    for (const auto& handle : allCards)
        if (ArmoryCardController* card = handle.Get(); card != nullptr && card->CardId() == id) return card;
    return nullptr;
}

ArmoryManager::ArmoryCardInfo ArmoryManager::GetEquippedCardInfo(CardType kind) const {
    ArmoryCardInfo info;
    if (const ArmoryCardController* card = FirstEquippedIn(GroupOf(kind))) {
        info.cardConfig = card->cardConfig;
        info.upgradeLevel = card->cardData().currentUpgradeLevel;
        // The skin falls back in steps: the handler's current skin, then the first one in the
        // config, then the default value already in info. The skin is copied and the config
        // shared, so the result does not depend on the card staying alive.
        WeaponSkinHandler* skins = card->weaponSkinHandler.Get();
        if (const CardSkinConfig* skin = skins != nullptr ? skins->GetCurrentSkinConfig() : nullptr)
            info.cardSkinConfig = *skin;
        else if (!card->cardConfig->cardSkinConfigs.empty())
            info.cardSkinConfig = card->cardConfig->cardSkinConfigs.front();
    }
    return info;
}

// Other

void ArmoryManager::UpdateUnlockedAmounts() {
    ArmoryPageUI* page = armoryPageUI.Get();
    if (page == nullptr) return;
    const bool premium = ArmoryRemoteSettings::config.premiumCurrencyPurchaseAvailable;
    // A gold-priced card counts once it is also bought while premium-currency purchase is on.
    const auto countOwned = [premium](const CardList& group) {
        int count = 0;
        for (const auto& handle : group) {
            const ArmoryCardController* card = handle.Get();
            if (card == nullptr || !card->cardData().isUnlocked) continue;
            const bool gold = card->cardConfig->purchaseCurrencyType == CurrencyType::GoldBar;
            // With premium purchase on, a group of 5 with 3 unlocked, one of them gold-priced and
            // not bought, shows 2 of 5. With it off, the same group shows 3 of 5.
            if (gold && premium && !card->cardData().isPurchased) continue;
            ++count;
        }
        return count;
    };
    // Used for drones and helpers, where currency and purchase state are not looked at.
    const auto countUnlocked = [](const CardList& group) {
        return static_cast<int>(std::count_if(group.begin(), group.end(), [](const auto& handle) {
            const ArmoryCardController* card = handle.Get();
            return card != nullptr && card->cardData().isUnlocked;
        }));
    };
    // The size includes null handles, which both counts skip, so such a group can never show as
    // complete.
    const auto size = [](const CardList& group) { return static_cast<int>(group.size()); };
    page->UpdateSystemsUnlockedAmount(countOwned(_gunCards), size(_gunCards));
    page->UpdateMissilesUnlockedAmount(countOwned(_specialGunCards), size(_specialGunCards));
    page->UpdateDronesUnlockedAmount(countUnlocked(droneCards), size(droneCards));
    page->UpdateHelpersUnlockedAmount(countUnlocked(helperCards), size(helperCards));
}

GameData& ArmoryManager::ForceUnlockCardsBelowLevelNumber(GameData& gameData, int levelNumber) const {
    std::vector<const CardList*> groups = {&_gunCards, &_specialGunCards, &droneCards, &helperCards};
    // Bullets join under the same condition that KindIsShown uses for them, while the other groups
    // are included whatever their switches say.
    if (ArmoryRemoteSettings::config.armoryWeaponsShowUpTypeInt == 0) groups.push_back(&bulletCards);
    for (const CardList* group : groups)
        for (const auto& handle : *group) {
            const ArmoryCardController* card = handle.Get();
            if (card == nullptr) continue;
            const int level = card->cardConfig->GetUnlockRequiredLevel();
            // For levelNumber 10, cards of levels 3 and 10 are unlocked and those of levels 0 and
            // 11 are left as they are. Nothing is ever locked again here.
            if (level == 0 || level > levelNumber) continue;
            // Writes to the record in the gameData passed in, not through the card's own cardData.
            // A card whose id has no slot in ArmoryCardIds is skipped.
            if (CardData* record = gameData.armoryData.FindCardData(card->CardId()))
                record->isUnlocked = true;
        }
    return gameData;
}
