/*
 * Rebuilds the row from scratch on each update: the old copies are destroyed, then the armory
 * manager is asked for each equipped card and a copy is instantiated under that card's holder.
 * UpdateCards is the one path that fills the row, reached from OnEnable and, when trial mode is
 * on, from the two temporary-card signals. Along the way it counts the slots, and that count
 * decides the row's scale and spacing. The copies are for display, while the list of cards ready
 * for battle points at the manager's own controllers.
 */
#include "game/armory/equipped/EquippedCardsContainer.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/armory/ArmoryManager.h"
#include "game/armory/cards/ArmoryCardController.h"
#include "game/armory/equipped/ConsumableMissilesCard.h"
#include "game/core/settings/ArmoryRemoteSettings.h"
#include "game/core/settings/LevelRemoteSettings.h"

namespace {

using Brevanta::Armory::ArmoryRemoteSettings;
using Brevanta::BattleGameplay::LevelRemoteSettings;

void SetActive(const engine::Handle<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(active);
}

// Walks a copy of the child list, so destroying a child cannot disturb the list being iterated.
void DestroyChildren(const engine::Handle<engine::SceneObject>& holder) {
    engine::SceneObject* object = holder.Get();
    if (object == nullptr) return;
    const std::vector<engine::Transform*> children = object->GetTransform().Children();
    for (engine::Transform* child : children)
        child->Owner().Destroy();
}

} // namespace

ArmoryCardController* EquippedCardsContainer::SystemCardPreview() const {
    return _systemCardPreview.Get();
}

// Without a manager there is nothing to copy, so the row is left as it is.
void EquippedCardsContainer::OnEnable() {
    if (ArmoryManager::Instance() != nullptr) UpdateCards();
}

void EquippedCardsContainer::Start() {
    ArmoryManager* manager = ArmoryManager::Instance();
    if (manager == nullptr) return;
    const engine::Handle<EquippedCardsContainer> self(this);
    // Both remote switches are read once here, so a switch that changes after Start adds or
    // removes no subscription. The handlers hold a handle instead of this, which lets them do
    // nothing once the row is gone.
    if (LevelRemoteSettings::config.duelBattlesAvailable)
        armoryEvents += manager->OnPowerChanged.Subscribe([self](int total, int delta) {
            if (EquippedCardsContainer* row = self.Get()) row->VisualizeTotalPower(total, delta);
        });
    if (ArmoryRemoteSettings::config.rvTryModeAvailable) {
        const auto rebuild = [self] {
            if (EquippedCardsContainer* row = self.Get()) row->UpdateCards();
        };
        armoryEvents += manager->OnTemporaryCardRemoved.Subscribe(rebuild);
        armoryEvents += manager->OnTemporaryCardEquipped.Subscribe(rebuild);
    }
}

// Returns null when the template carries no card controller; the caller then stores an empty
// preview handle.
ArmoryCardController* EquippedCardsContainer::MakeCopy(ArmoryCardController& source,
                                                       engine::SceneObject& holder) {
    engine::SceneObject& object =
        engine::SceneManager::Current().Instantiate(ArmoryCardController::TemplateName, &holder);
    auto& rect = object.GetTransformAs<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    ArmoryCardController* copy = object.GetComponent<ArmoryCardController>();
    if (copy == nullptr) return nullptr;
    // The config goes in first, so that loading the data and drawing the visuals work on the
    // source's card and not on the template's.
    copy->cardConfig = source.cardConfig;
    copy->LoadCardData();
    copy->UpdateVisuals();
    copy->ShowPreviewVersion(source);
    // Ownership is taken from the source card, so a card equipped without being purchased, such as
    // a trial one, gets no upgrade button here.
    if (ArmoryRemoteSettings::config.cardUpgradeFromMap && source.cardData().isPurchased)
        copy->ShowUpgradeButton();
    copy->HandleVisualsIfTryEquipped();
    return copy;
}

void EquippedCardsContainer::DestroyPreviousCards() {
    // Runs before the holders are emptied, because the preview handles must still resolve to live
    // copies for their callbacks to be removed. It uses the same switch that lets MakeCopy show
    // the upgrade button.
    if (ArmoryRemoteSettings::config.cardUpgradeFromMap)
        for (const auto* preview : {&_systemCardPreview, &_ammoCardPreview, &_missileCardPreview,
                                    &_droneCardPreview, &_helperCardPreview})
            if (ArmoryCardController* copy = preview->Get()) copy->RemoveParentUpdateCallback();
    for (const auto* holder : {&systemCardContainer, &ammoCardContainer, &missileCardContainer,
                               &droneCardContainer, &helperCardContainer})
        DestroyChildren(*holder);
    _systemCardPreview = _ammoCardPreview = _missileCardPreview = _droneCardPreview = _helperCardPreview = {};
}

void EquippedCardsContainer::UpdateCards() {
    DestroyPreviousCards();
    // Cleared before the manager check, so without a manager the list ends up empty and does not
    // keep cards from the last rebuild.
    _cardsReadyForBattle.clear();
    ArmoryManager* manager = ArmoryManager::Instance();
    if (manager == nullptr) return;
    const ArmoryRemoteSettings& armory = ArmoryRemoteSettings::config;

    if (ArmoryCardController* gun = manager->GetEquippedSystemCard()) {
        _cardsReadyForBattle.emplace_back(gun);
        if (engine::SceneObject* holder = systemCardContainer.Get())
            _systemCardPreview = engine::Handle<ArmoryCardController>(MakeCopy(*gun, *holder));
    }
    // Any show-up type other than 0 hides the ammunition slot and skips its copy. The ammunition
    // card is not added to the battle list in either case.
    const bool ammoShown = armory.armoryWeaponsShowUpTypeInt == 0;
    SetActive(ammoCardContainer, ammoShown);
    if (ammoShown)
        if (ArmoryCardController* ammo = manager->GetEquippedAmmoCard())
            if (engine::SceneObject* holder = ammoCardContainer.Get())
                _ammoCardPreview = engine::Handle<ArmoryCardController>(MakeCopy(*ammo, *holder));

    int count = 2; // gun and ammunition slots, whether or not the ammunition one shows
    const struct {
        ArmoryCardController* card;
        const engine::Handle<engine::SceneObject>* holder;
        engine::Handle<ArmoryCardController>* preview;
    } optional[] = {{manager->GetEquippedMissileCard(), &missileCardContainer, &_missileCardPreview},
                    {manager->GetEquippedDroneCard(), &droneCardContainer, &_droneCardPreview},
                    {manager->GetEquippedHelperCard(), &helperCardContainer, &_helperCardPreview}};
    // Unlike the gun, these three slots take room only when filled: an empty one has its holder
    // hidden and is not counted.
    for (const auto& entry : optional) {
        SetActive(*entry.holder, entry.card != nullptr);
        if (entry.card == nullptr) continue;
        ++count;
        _cardsReadyForBattle.emplace_back(entry.card);
        if (engine::SceneObject* holder = entry.holder->Get())
            *entry.preview = engine::Handle<ArmoryCardController>(MakeCopy(*entry.card, *holder));
    }

    // The consumable card needs an equipped missile card as well as the switch, so an equipped
    // missile can add two to the count.
    const bool consumable = manager->GetEquippedMissileCard() != nullptr && armory.consumableMissiles;
    SetActive(consumableMissilesCardContainer, consumable);
    if (consumable) {
        ++count;
        if (ConsumableMissilesCard* card = consumableMissilesCard.Get()) card->UpdateState();
    }
    cardCount = count;

    // Gun and ammunition alone give 2: full scale, no spacing change. Adding a drone and a helper
    // gives 4: scale 0.8, spacing still 0. A missile with its consumable card and a drone gives 5:
    // scale 0.8 and spacing -60, so the cards move closer together.
    const float scale = count < 4 ? 1.0f : 0.8f;
    if (engine::RectTransform* row = layoutTransform.Get())
        row->SetLocalScale(engine::Vector3(scale, scale, scale));
    if (engine::HorizontalLayoutGroup* layout = horizontalLayoutGroup.Get())
        layout->SetSpacing(count > 4 ? -60.0f : 0.0f);

    SetActive(totalPowerContainer, LevelRemoteSettings::config.duelBattlesAvailable);
    VisualizeTotalPower();
    // Comes last, after holders have been switched on or off and the spacing set, so the layout is
    // computed from the final state.
    if (engine::RectTransform* row = layoutTransform.Get()) engine::LayoutRebuilder::ForceRebuild(*row);
}

// Asks the manager's cards and not the copies, so the sum does not depend on the previews having
// been built. It is 0 without a manager.
int EquippedCardsContainer::OwnTotalPower() const {
    const ArmoryManager* manager = ArmoryManager::Instance();
    if (manager == nullptr) return 0;
    int total = 0;
    for (const ArmoryCardController* card :
         {manager->GetEquippedSystemCard(), manager->GetEquippedMissileCard(),
          manager->GetEquippedDroneCard(), manager->GetEquippedHelperCard()})
        if (card != nullptr) total += card->CalculatePower();
    return total;
}

void EquippedCardsContainer::VisualizeTotalPower() {
    if (engine::Text* text = totalPowerText.Get()) text->SetText(PowerText(OwnTotalPower()));
}

void EquippedCardsContainer::VisualizeTotalPower(int /*total*/, int /*delta*/) {
    VisualizeTotalPower();
}
