/*
 * Gives the progression layer access to the game flow and the battle modes without depending on
 * their managers. It registers itself under two service interfaces and forwards each call to the
 * manager concerned, which is looked up anew every time. When that manager is absent, commands do
 * nothing and queries return a neutral value.
 */
#include "game/home/flow/ProgressionHostBridge.h"

#include "engine/scene/SceneObject.h"
#include "game/core/services/GameServices.h"
#include "game/home/flow/GameManager.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/DuelBattleOrganizer.h"
#include "game/modes/ProfileDataUIVisualiser.h"

using Modules::Home::Scripts::Managers::GameManager;

void ProgressionHostBridge::Awake() {
    GameServices::Register<IProgressionFlow>(*this);
    GameServices::Register<IProgressionModes>(*this);
}

void ProgressionHostBridge::OnDestroy() {
    // The services were registered with this very object, so both registrations have to be
    // withdrawn before it goes away.
    GameServices::Unregister<IProgressionFlow>(*this);
    GameServices::Unregister<IProgressionModes>(*this);
}

void ProgressionHostBridge::StartBattle(GameplayType gameplayType) {
    if (GameManager* game = GameManager::Instance()) game->StartBattle(gameplayType);
}

int ProgressionHostBridge::GetGoldAmountWithBossNumber(int bossLevelNumber) {
    const GameManager* game = GameManager::Instance();
    // The call is not a pure query: GameManager reseeds the shared random generator while working
    // out the amount.
    return game != nullptr ? game->GetGoldAmountWithBossNumber(bossLevelNumber) : 0;
}

bool ProgressionHostBridge::DebugMode() const {
    const GameManager* game = GameManager::Instance();
    return game != nullptr && game->DebugMode();
}

ActorManager::ProfileData ProgressionHostBridge::DuelPlayerProfile() const {
    const DuelBattleManager* duel = DuelBattleManager::Instance();
    // The profile is returned as a copy, so later changes to the duel manager do not reach the
    // caller.
    return duel != nullptr ? duel->playerProfileData : ActorManager::ProfileData{};
}

ActorManager::ProfileData ProgressionHostBridge::DuelOpponentProfile() const {
    const DuelBattleManager* duel = DuelBattleManager::Instance();
    return duel != nullptr ? duel->chosenOpponentProfileData : ActorManager::ProfileData{};
}

int ProgressionHostBridge::DuelPlayerKills() const {
    const DuelBattleOrganizer* organizer = DuelBattleOrganizer::Instance();
    return organizer != nullptr ? organizer->playerKills : 0;
}

float ProgressionHostBridge::RevengeBattlesRewardMultiplier() const {
    const AttackBattleManager* attack = AttackBattleManager::Instance();
    // The neutral factor is 1, not 0: without the attack manager a reward of 50 stays 50 instead
    // of vanishing.
    return attack != nullptr ? attack->revengeBattlesRewardMultiplier : 1.0f;
}

void ProgressionHostBridge::ShowProfile(engine::SceneObject& panel,
                                        const ActorManager::ProfileData& profile) {
    // A panel without the visualiser component is left unchanged.
    if (ProfileDataUIVisualiser* card = panel.GetComponent<ProfileDataUIVisualiser>()) card->Init(profile);
}
