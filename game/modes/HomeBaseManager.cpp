#include "game/modes/HomeBaseManager.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/scene/SceneObject.h"
#include "game/core/save/DataManager.h"
#include "game/core/settings/LevelRemoteSettings.h"
#include "game/core/time/DateTimeManager.h"
#include "game/modes/AttackBattleManager.h"
#include "game/modes/BaseAttackedPopup.h"
#include "game/modes/HomeBaseController.h"
#include "game/records/GameData.h"

namespace {

DataManager& Data() {
    DataManager* data = DataManager::Instance();
    engine::Require(data != nullptr, "HomeBaseManager: no DataManager holds the saved game");
    return *data;
}

} // namespace

::HomeBaseData& HomeBaseManager::HomeBaseData() {
    return Data().GameData().homeBaseData;
}

double HomeBaseManager::GetCurrentTime() {
    return static_cast<double>(DateTimeManager::GetNow().ToUnixSeconds());
}

void HomeBaseManager::SaveHomeBaseData() {
    Data().SaveGameData();
}

void HomeBaseManager::InitHomeBase() {
    HideBase();
    if (!Brevanta::BattleGameplay::LevelRemoteSettings::config.pvpModeAvailable) return;
    if (HomeBaseController* base = currentHomeBaseController.Get()) base->Init();
    if (HomeBaseData().previousAttackTime == 0.0) {
        HomeBaseData().previousAttackTime = GetCurrentTime();
        SaveHomeBaseData();
    }
    GetBaseState();
}

void HomeBaseManager::GetBaseState() {
    ::HomeBaseData& home = HomeBaseData();
    if (home.isBaseDestroyed) return; // FIXME: ForceDestroyedBase once the page exists.
    const int sessions = Data().GameData().totalNumberOfDefenceGameModeSessions;
    const float drawn = engine::Random::Range(minMaxDefenceSessionsToWaitBeforeDestroying.x,
                                              minMaxDefenceSessionsToWaitBeforeDestroying.y);
    const int threshold = static_cast<int>(std::nearbyint(drawn)); // halves to the even neighbour
    const AttackBattleManager* attack = AttackBattleManager::Instance();
    if (attack == nullptr || !attack->IsAttackModeUnlocked() || attack->IsWinGuaranteed()) {
        home.previousTotalNumberOfDefenceGameModeSessions = sessions;
        return; // FIXME: ForceCompleteBase once the page exists.
    }
    if (sessions - home.previousTotalNumberOfDefenceGameModeSessions > threshold) {
        home.previousTotalNumberOfDefenceGameModeSessions = sessions;
        DestroyBase();
    }
}

void HomeBaseManager::DestroyBase() {
    ::HomeBaseData& home = HomeBaseData();
    home.numberOfAttacksOnBase += 1;
    home.isBaseDestroyed = true;
    home.previousTotalNumberOfDefenceGameModeSessions =
        Data().GameData().totalNumberOfDefenceGameModeSessions;
    // FIXME: GenerateAttackedEnemiesForRevenge once the generated players exist.
    SaveHomeBaseData();
    ShowAttackedPopup();
}

void HomeBaseManager::ShowAttackedPopup() {
    if (BaseAttackedPopup* popup = BaseAttackedPopup::Instance()) popup->PlanPopupForShowing();
}

int HomeBaseManager::GetRepairPrice() {
    const HomeBaseController* base = currentHomeBaseController.Get();
    return (base != nullptr ? base->GetUnlockedAircraftsAmount() : 0) * eachUnlockAircraftFee;
}

void HomeBaseManager::ShowBase() {
    if (HomeBaseController* base = currentHomeBaseController.Get()) base->Owner().SetActive(true);
}

void HomeBaseManager::HideBase() {
    if (HomeBaseController* base = currentHomeBaseController.Get()) base->Owner().SetActive(false);
}
