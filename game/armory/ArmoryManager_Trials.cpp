/*
 * Runs free trials of armory cards on records kept in the saved game. TemporaryEquipCard stores a
 * record with the card to go back to, equips the tried card and shows its countdown.
 * TemporaryEquipmentTimerCheck and TemporaryEquipmentBattleChecker walk the same list, one for
 * timed and the other for battle-limited trials, refresh the countdowns and pass expired records
 * to HandleTemporaryEquippedCardOnRelease, which settles what is equipped, drops the record and
 * saves. A tried card also joins the recommendation list and leaves it on a release outside
 * battle.
 */
#include "game/armory/ArmoryManager.h"

#include <algorithm>
#include <cmath>

#include "game/armory/cards/ArmoryCardController.h"
#include "game/core/analytics/AnalyticEventsManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/save/DataManager.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IGameFlow.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/time/DateTimeManager.h"
#include "game/records/ArmoryData.h"
#include "game/records/GameData.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;

// A value outside the enum falls through to the bullet name, the same default as
// ArmoryCardController::Kind.
const char* TrialEventName(CardConfig::CardType kind) {
    switch (kind) {
    case CardConfig::CardType::gun:
        return "GunEquipTrial";
    case CardConfig::CardType::missile:
        return "MissileEquipTrial";
    case CardConfig::CardType::drone:
        return "DroneEquipTrial";
    case CardConfig::CardType::helper:
        return "HelperEquipTrial";
    case CardConfig::CardType::bullet:
        break;
    }
    return "BulletEquipTrial";
}

bool IsTryAccessible(const ArmoryCardController& card) {
    return card.cardConfig->rvTryAccessible;
}

} // namespace

// Hands out the saved game's own list, mutable even from const methods, so an edit here changes
// the saved game in memory. References into the list may dangle once a record is added or erased.
std::vector<TemporaryEquippedArmoryCardInfo>& ArmoryManager::Trials() const {
    DataManager* data = DataManager::Instance();
    if (data == nullptr) throw GameLogicException("ArmoryManager needs the DataManager with the saved game");
    return data->GameData().armoryData.TemporaryEquippedArmoryCardInfos;
}

const std::vector<TemporaryEquippedArmoryCardInfo>& ArmoryManager::TemporaryEquippedArmoryCardInfos() const {
    return Trials();
}

ArmoryCardController& ArmoryManager::RequireCardOfTrial(const TemporaryEquippedArmoryCardInfo& record) const {
    ArmoryCardController* card = GetCardByCacheId(record.TemporaryEquippedCardId());
    if (card == nullptr)
        throw GameLogicException(engine::Str("ArmoryManager: the free trial of '",
                                             record.TemporaryEquippedCardId(),
                                             "' names no card of the armory"));
    return *card;
}

// Example: A is equipped and B goes on trial, so B's record names A. If C of the same group is
// tried next, its record copies A from B's record instead of naming B, and the end of C's trial
// brings back A.
void ArmoryManager::TemporaryEquipCard(TemporaryEquippedArmoryCardInfo record) {
    ArmoryCardController& card = RequireCardOfTrial(record);
    CardList& group = EditableGroupOf(card.Kind());
    std::vector<TemporaryEquippedArmoryCardInfo>& trials = Trials();

    // A chain of trials in one group returns to the card equipped before the first of them.
    const auto sameGroup =
        std::find_if(trials.begin(), trials.end(), [&](const TemporaryEquippedArmoryCardInfo& t) {
            // Groups are compared by address: two cards belong together when GroupOf yields the
            // same list object for both kinds.
            const ArmoryCardController* other = GetCardByCacheId(t.TemporaryEquippedCardId());
            return other != nullptr && &GroupOf(other->Kind()) == &group;
        });
    if (sameGroup != trials.end()) {
        record.SetPreviousCardId(sameGroup->PreviouslyEquippedArmoryCardId());
    } else {
        const ArmoryCardController* equipped = FirstEquippedIn(group);
        record.SetPreviousCardId(equipped != nullptr ? equipped->CardId() : std::string());
    }

    auto same = std::find_if(trials.begin(), trials.end(), [&](const TemporaryEquippedArmoryCardInfo& t) {
        return t.TemporaryEquippedCardId() == record.TemporaryEquippedCardId();
    });
    // A card that already has a record keeps it and takes over the new start time, so no second
    // record is added for it.
    if (same != trials.end()) {
        same->StartTime = record.StartTime;
    } else {
        trials.push_back(record);
        // push_back may move the storage, so the iterator is taken anew.
        same = trials.end() - 1;
    }
    const TemporaryEquippedArmoryCardInfo running = *same;

    // Clears the group before Equip, the tried card included if it was already equipped, so no
    // earlier choice stays equipped beside it.
    for (const auto& handle : group)
        if (ArmoryCardController* other = handle.Get(); other != nullptr && other->cardData().isEquipped)
            other->UnEquip();
    card.Equip();
    card.UpdateCard();

    if (running.TemporaryEquipmentType == TemporaryEquipmentType::BattleLimited) {
        card.ShowBattleCountdown();
        // EndNumberOfBattles is a total on the card's own battle count, not a length: with 12
        // played and an end of 15 the text gets 3.
        card.UpdateBattleCountdownText(running.EndNumberOfBattles - card.cardData().numberOfBattlesPlayed);
    } else {
        card.ShowCountDownTimer(true);
    }

    RegisterPurchaseAvailableCardForOffers(card);
    OnTemporaryCardEquipped.Emit();
    if (AnalyticEventsManager* analytics = AnalyticEventsManager::Instance())
        analytics->CardEquipEvent(TrialEventName(card.Kind()), card.cardConfig->Name());
}

bool ArmoryManager::IsCardTemporaryEquipped(const ArmoryCardController& card) const {
    const DataManager* data = DataManager::Instance();
    // Tested before Trials(), which throws without a DataManager, so a query made before the saved
    // game is loaded answers false.
    if (data == nullptr || !data->IsGameDataLoaded()) return false;
    const auto& trials = Trials();
    return std::any_of(trials.begin(), trials.end(), [&](const TemporaryEquippedArmoryCardInfo& t) {
        return t.TemporaryEquippedCardId() == card.CardId();
    });
}

bool ArmoryManager::CheckIfAnyTemporaryEquippedCard() const {
    return !Trials().empty();
}

void ArmoryManager::TerminateCardTemporaryEquipment(const ArmoryCardController& card) {
    const auto& trials = Trials();
    for (std::size_t i = 0; i < trials.size(); ++i)
        if (trials[i].TemporaryEquippedCardId() == card.CardId()) {
            // The search stops right after the release, because that call erases the element at i
            // and shifts the rest.
            HandleTemporaryEquippedCardOnRelease(trials[i], static_cast<int>(i));
            return;
        }
}

void ArmoryManager::PropogateAboutPurhcasingRVTryAccessibleCard(ArmoryCardController& card) {
    if (IsCardTemporaryEquipped(card)) TerminateCardTemporaryEquipment(card);
    // Sent whether or not the card was on trial.
    OnRVTryAccessibleCardPurchased.Emit();
}

void ArmoryManager::TemporaryEquipmentTimerCheck() {
    std::vector<TemporaryEquippedArmoryCardInfo>& trials = Trials();
    std::size_t i = 0;
    while (i < trials.size()) {
        // A reference into the list, good until the erase or release below. After either, i stays
        // put, because the next record has moved into its place.
        const TemporaryEquippedArmoryCardInfo& record = trials[i];
        if (record.TemporaryEquipmentType == TemporaryEquipmentType::BattleLimited) {
            ++i;
            continue;
        }
        ArmoryCardController& card = RequireCardOfTrial(record);
        card.ShowCountDownTimer(true);
        if (card.cardData().isPurchased) {
            // Bought while on trial: the record goes, the card stays as it is.
            trials.erase(trials.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The text is rebuilt only when the whole second it shows changes.
        const double end = static_cast<double>(record.StartTime) + static_cast<double>(record.Duration);
        const double now = DateTimeManager::GetNowInSeconds();
        if (now <= end) {
            // With a start of 100 and a duration of 60 the end is 160. At 130.4 the 29.6 seconds
            // left floor to 29, and the text stays until 131 has passed, when the floor becomes
            // 28. At exactly 160 the trial still runs with 0 left.
            if (card.CountdownSecondChanged(static_cast<long long>(std::floor(end - now)))) {
                std::string text;
                (void)DateTimeManager::GetTimeLeft(record.StartTime, record.Duration, text);
                card.UpdateCountdownTimer(text);
            }
            ++i;
            continue;
        }
        HandleTemporaryEquippedCardOnRelease(record, static_cast<int>(i));
    }
}

void ArmoryManager::TemporaryEquipmentBattleChecker() {
    std::vector<TemporaryEquippedArmoryCardInfo>& trials = Trials();
    std::size_t i = 0;
    while (i < trials.size()) {
        const TemporaryEquippedArmoryCardInfo& record = trials[i];
        if (record.TemporaryEquipmentType == TemporaryEquipmentType::Timed) {
            ++i;
            continue;
        }
        // Only the battle set-up of the gun and missile cards counts battles, so a trial of
        // another kind ends by purchase or when try mode is found off.
        ArmoryCardController& card = RequireCardOfTrial(record);
        const int played = card.cardData().numberOfBattlesPlayed;
        card.ShowBattleCountdown();
        card.UpdateBattleCountdownText(record.EndNumberOfBattles - played);
        // For an end of 15, 14 battles played gives 1 left and the trial goes on; 15 gives 0 and
        // the trial is released in the same pass.
        if (played >= record.EndNumberOfBattles) {
            HandleTemporaryEquippedCardOnRelease(record, static_cast<int>(i));
            continue;
        }
        ++i;
    }
}

// Takes the record by value because callers pass an element of the very list it is erased from.
// Index -1 means the position is unknown and the record is looked up by equality; other indexes
// are checked against the list's bounds, not against the record.
void ArmoryManager::HandleTemporaryEquippedCardOnRelease(TemporaryEquippedArmoryCardInfo record, int index) {
    std::vector<TemporaryEquippedArmoryCardInfo>& trials = Trials();
    if (index == -1) {
        const auto found = std::find(trials.begin(), trials.end(), record);
        if (found == trials.end()) throw GameLogicException(UnknownTrialMessage);
        index = static_cast<int>(found - trials.begin());
    }
    if (index < 0 || static_cast<std::size_t>(index) >= trials.size())
        throw GameLogicException(UnknownTrialMessage);

    ArmoryCardController& card = RequireCardOfTrial(record);
    if (record.TemporaryEquipmentType == TemporaryEquipmentType::BattleLimited)
        card.HideBattleCountdown();
    else
        card.HideCountDownTimer();

    // A card replaced by a later trial is no longer equipped, so its release leaves the newer
    // choice alone. An equipped one gives way to the card named in its record, or is just taken
    // off when that id is empty or unknown to the armory.
    if (card.cardData().isEquipped) {
        if (ArmoryCardController* previous = record.PreviouslyEquippedArmoryCardId().empty()
                                                 ? nullptr
                                                 : GetCardByCacheId(record.PreviouslyEquippedArmoryCardId()))
            EquipNewCard(*previous);
        else
            card.UnEquip();
    }
    trials.erase(trials.begin() + index);
    card.UpdateCard();

    // During a battle the card stays among the recommendations although its trial is over.
    if (!GameServices::Get<IGameFlow>().IsBattling()) {
        const engine::Handle<ArmoryCardController> handle(&card);
        std::erase(_recommendationArmoryCards, handle);
    }
    OnTemporaryCardRemoved.Emit();
    // Saved after the erase, so the written game no longer holds the finished trial.
    if (DataManager* data = DataManager::Instance()) data->SaveGameData();
}

// A card already listed keeps its place. While try mode is on, a new try card pushes out the other
// try cards: with A (try) and B (plain) listed, adding C (try) leaves B, C. Empty handles don't
// match the filter and stay.
void ArmoryManager::RegisterPurchaseAvailableCardForOffers(ArmoryCardController& card) {
    const engine::Handle<ArmoryCardController> handle(&card);
    if (std::find(_recommendationArmoryCards.begin(), _recommendationArmoryCards.end(), handle) !=
        _recommendationArmoryCards.end())
        return;
    if (ArmoryRemoteSettings::config.rvTryModeAvailable && IsTryAccessible(card))
        std::erase_if(_recommendationArmoryCards, [](const engine::Handle<ArmoryCardController>& h) {
            const ArmoryCardController* c = h.Get();
            return c != nullptr && IsTryAccessible(*c);
        });
    _recommendationArmoryCards.push_back(handle);
}
