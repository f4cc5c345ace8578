#include "game/modes/ModesBattleRules.h"

#include "game/modes/AttackBaseLevelController.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/AttackLevelManager.h"
#include "game/modes/BaseManager.h"
#include "game/modes/DuelBattleManager.h"
#include "game/modes/DuelBattleOrganizer.h"
#include "game/modes/HomeBaseManager.h"

// Duel

void ModesBattleRules::InitDuel() {
    if (DuelBattleOrganizer* organizer = DuelBattleOrganizer::Instance()) organizer->Init();
}

bool ModesBattleRules::IsDuelBattleEnded() const {
    const DuelBattleOrganizer* organizer = DuelBattleOrganizer::Instance();
    return organizer != nullptr && organizer->_battleEnded;
}

bool ModesBattleRules::DuelPlayerWins() const {
    const DuelBattleOrganizer* organizer = DuelBattleOrganizer::Instance();
    return organizer != nullptr && DuelBattleManager::Instance() != nullptr && organizer->PLayerWins();
}

int ModesBattleRules::DuelEarnedStars() const {
    const DuelBattleManager* duel = DuelBattleManager::Instance();
    return duel != nullptr ? duel->GetEarnedStars() : 0;
}

void ModesBattleRules::DuelWin() {
    if (DuelBattleManager* duel = DuelBattleManager::Instance()) duel->DuelWin();
}

void ModesBattleRules::DuelLose() {
    if (DuelBattleManager* duel = DuelBattleManager::Instance()) duel->DuelLose();
}

// Attack

void ModesBattleRules::GenerateAttackBaseLevel() {
    if (AttackLevelManager* level = AttackLevelManager::Instance()) level->GenerateAttackBaseLevel();
}

float ModesBattleRules::AttackWaveHeightIncrement() const {
    const AttackLevelManager* level = AttackLevelManager::Instance();
    const AttackBaseLevelController* base =
        level != nullptr ? level->currentAttackBaseLevelController.Get() : nullptr;
    return base != nullptr ? base->attackWaveHeightIncrement : 0.0f;
}

bool ModesBattleRules::AttackPlayerWins() const {
    const AttackLevelManager* level = AttackLevelManager::Instance();
    return level != nullptr && AttackBattleManager::Instance() != nullptr && level->PlayerWins();
}

int ModesBattleRules::AttackEarnedStars() const {
    const AttackBattleManager* attack = AttackBattleManager::Instance();
    return attack != nullptr ? attack->GetEarnedStars() : 0;
}

bool ModesBattleRules::IsInRevengeBattle() const {
    const AttackBattleManager* attack = AttackBattleManager::Instance();
    return attack != nullptr && attack->IsInRevengeBattle();
}

float ModesBattleRules::RevengeBattlesRewardMultiplier() const {
    const AttackBattleManager* attack = AttackBattleManager::Instance();
    return attack != nullptr ? attack->revengeBattlesRewardMultiplier : 1.0f;
}

void ModesBattleRules::DestroyHomeBase() {
    if (HomeBaseManager* homeBase = HomeBaseManager::Instance()) homeBase->DestroyBase();
}

// Base building

bool ModesBattleRules::IsBaseSystemActive() const {
    return BaseManager::IsBaseSystemActive();
}
