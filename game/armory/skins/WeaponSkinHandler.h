#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class ArmoryCardController;
class WeaponSkinItem;
struct CardSkinConfig;

namespace Brevanta::Veltrane::Armory {
struct SkinData;
}

// The skins of the card controller on the same object: which one is worn, unlocking and equipping
// them, and their requirements. The progress lives in the card's saved record (CardData.skinData);
// every change is saved at once.
//
// A skin unlocked during a battle is marked new until a tile of the skin list shows it; the marks
// live for the run.
class WeaponSkinHandler : public engine::Component {
public:
    static constexpr const char* NoCardMessage =
        "WeaponSkinHandler has no neighbouring ArmoryCardController attached to same gameObject.";

    // Set-up: SetDefaultSkin, then SetDefaultRVData.
    void Initialize();
    // A card with skins and no worn skin unlocks (once) and wears its first skin.
    void SetDefaultSkin();
    // One video count per skin: a short list is padded with zeros to the skin count.
    void SetDefaultRVData();

    // The worn skin (skins on; the first skin when the saved id matches none) or the first skin
    // (skins off); nullptr for a card without skins.
    const CardSkinConfig* GetCurrentSkinConfig();
    const CardSkinConfig* GetSkinByGUID(std::string_view guid) const;
    bool IsSkinUnlocked(const CardSkinConfig& skin) const;
    bool IsSkinEquipped(const CardSkinConfig& skin) const;
    // The skin's position in the card's list; -1 when it is not one of them.
    int IndexOf(const CardSkinConfig& skin) const;
    int WatchedRVAmount(const CardSkinConfig& skin) const;
    void SetWatchedRVAmount(const CardSkinConfig& skin, int amount);

    // Requirements
    bool IsSkinRequirementCompleted(const CardSkinConfig& skin) const;
    bool IsRVRequirementCompleted(const CardSkinConfig& skin) const;
    bool IsKillRequirementCompled(const CardSkinConfig& skin) const;

    // Changes
    void EquipSkin(const CardSkinConfig& skin);
    // Unlocks a locked skin; a skin already unlocked is left as it is.
    void UnlockSkin(const CardSkinConfig& skin);
    void CheckSkinState(const CardSkinConfig& skin);
    void CheckAllSkinsState();
    void SkinClicked(const CardSkinConfig& skin);

    // Marks of skins unlocked during a battle.
    bool IsNewUnlockedSkin(const CardSkinConfig& skin) const;
    void ClearNewUnlockedSkin(const CardSkinConfig& skin);

    // The tiles of the open skin list.
    void SetWeaponSkinItems(std::vector<engine::Handle<WeaponSkinItem>> items);
    WeaponSkinItem* GetWeaponSkinItemFromConfig(const CardSkinConfig& skin) const;

    ArmoryCardController& Card();
    const ArmoryCardController& Card() const;

private:
    ArmoryCardController& FindCard() const;
    Brevanta::Veltrane::Armory::SkinData& Data();
    const Brevanta::Veltrane::Armory::SkinData& Data() const;
    const std::vector<CardSkinConfig>& Skins() const;

    mutable engine::Handle<ArmoryCardController> _armoryCardControllerField; // cache, found on first use
    std::vector<engine::Handle<WeaponSkinItem>> _weaponSkinItems;
    std::set<std::string, std::less<>> newUnlockedSkins; // GUIDs
};
