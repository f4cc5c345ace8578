/*
 * Holds the player's saved progress in memory and writes it to the preferences store as it
 * changes. LoadGameData has to run first, because the accessors go through GameData(), which
 * throws until then. A typical change edits the record, saves the whole of it and then emits a
 * signal carrying the new total, so listeners run after the save attempt. The filled loot of the
 * base is the exception: it lives under its own preferences key, outside the game record.
 */
#include "game/core/save/DataManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/save/DataManagerRecords.h"
#include "game/core/save/PrefsKeys.h"
#include "game/core/save/SavedRecordStore.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleRecord.h"
#include "game/core/services/IGameFlow.h"

namespace {

// Without a battle record the level counts as a Bot level, so progress still moves on.
BattleOpponentType RunningOpponentType() {
    if (GameServices::Has<IBattleRecord>())
        return GameServices::Get<IBattleRecord>().RunningBattleOpponentType();
    engine::Log::Warning("No running battle record answers the opponent type; counting a Bot level");
    return BattleOpponentType::Bot;
}

int DecrementedToZero(int value) {
    // 3 becomes 2, while 0 stays 0, so a level counter cannot be lowered below zero.
    return std::max(0, value - 1);
}

} // namespace

// The other initialisers read through records, so it has to be declared before them in the class:
// members are initialised in declaration order.
DataManager::DataManager()
    : records(std::make_unique<Records>()), gameData(records->gameData),
      versionCacheData(records->versionCacheData), qualityData(records->qualityData),
      debugData(records->debugData), leaderboardCache(records->leaderboardCache),
      strategyData(records->strategyData) {}

DataManager::~DataManager() = default;

void DataManager::Awake() {
    const auto managers =
        engine::SceneManager::Current().FindObjectsOfType<DataManager>(engine::IncludeInactive::Yes);
    // Inactive objects are counted too. When another manager exists, this one removes its own
    // object and returns before it is marked to survive scene changes.
    if (managers.size() > 1) {
        Owner().Destroy();
        return;
    }
    Owner().DontDestroyOnLoad();
}

// Saved game

bool DataManager::LoadGameData() {
    // Set before anything is loaded because SaveGameData below goes through GameData(), which
    // throws while the flag is false.
    isGameDataLoaded = true;
    if (!gameData) gameData.emplace();
    const SavedRecordStore::LoadResult loaded =
        SavedRecordStore::Load(GameServices::Prefs(), PrefsKeys::GAME_DATA, *gameData);
    // False means an existing save was read; true means this run starts with a new record,
    // including the case of an unreadable save.
    if (loaded == SavedRecordStore::LoadResult::Loaded) return false;
    *gameData = ::GameData{};
    gameData->coinsAmount = FirstSaveCoins;
    gameData->username = engine::Localization::Instance().Translate("You");
    // A save the store could not read stays as it is; this run plays a new record beside it.
    if (loaded != SavedRecordStore::LoadResult::Unreadable) SaveGameData();
    return true;
}

::GameData& DataManager::GameData() {
    // The returned reference allows direct edits, but they reach the store only with the next
    // SaveGameData.
    if (!isGameDataLoaded || !gameData) throw GameLogicException(GameDataNotLoadedMessage);
    return *gameData;
}

const ::GameData& DataManager::GameData() const {
    if (!isGameDataLoaded || !gameData) throw GameLogicException(GameDataNotLoadedMessage);
    return *gameData;
}

bool DataManager::SaveGameData() {
    // Throws like GameData() when nothing has been loaded; a failed write is reported through the
    // return value.
    return SavedRecordStore::Save(GameServices::Prefs(), PrefsKeys::GAME_DATA, GameData());
}

// Currencies

void DataManager::UpdateCoinsAmount(int deltaAmount) {
    // A negative delta spends: 100 coins with -30 emits 70, the new total and not the change. The
    // other currencies work the same way.
    GameData().coinsAmount += deltaAmount;
    SaveGameData();
    OnCoinsUpdate.Emit(GameData().coinsAmount);
}

int DataManager::GetCoinsAmount() const {
    return GameData().coinsAmount;
}

void DataManager::UpdateGoldAmount(int deltaAmount) {
    GameData().goldAmount += deltaAmount;
    SaveGameData();
    OnGoldUpdate.Emit(GameData().goldAmount);
}

int DataManager::GetGoldsAmount() const {
    return GameData().goldAmount;
}

void DataManager::UpdateDiamondsAmount(int deltaAmount) {
    GameData().diamondsAmount += deltaAmount;
    SaveGameData();
    OnDiamondsUpdate.Emit(GameData().diamondsAmount);
}

int DataManager::GetDiamondsAmount() const {
    return GameData().diamondsAmount;
}

void DataManager::UpdateSkipitsAmount(int deltaAmount) {
    GameData().skipitsAmount += deltaAmount;
    SaveGameData();
    OnSkipItsUpdate.Emit(GameData().skipitsAmount);
}

int DataManager::GetSkipitsAmount() const {
    return GameData().skipitsAmount;
}

// Level counters

int DataManager::GetLevelNumber() const {
    return GameData().levelNumber;
}
int DataManager::GetBossLevelNumber() const {
    return GameData().bossLevelNumber;
}
int DataManager::GetBonusLevelNumber() const {
    return GameData().bonusLevelNumber;
}
int DataManager::GetAttackLevelNumber() const {
    return GameData().attackLevelNumber;
}
int DataManager::GetTotalLevelNumber() const {
    return GameData().totalLevelNumber;
}

void DataManager::IncreaseLevelNumber() {
    // Another value counts no level of its own, only the total.
    switch (RunningOpponentType()) {
    case BattleOpponentType::Boss:
        IncreaseBossLevelNumber();
        break;
    case BattleOpponentType::Bonus:
        IncreaseBonusLevelNumber();
        break;
    case BattleOpponentType::Bot:
        IncreaseDefaultLevelNumber();
        break;
    }
    // Runs for each opponent type and emits OnLevelUpdated, so the signal carries the total and
    // follows the change to the type's own counter.
    IncreaseTotalLevelNumber();
}

void DataManager::IncreaseTotalLevelNumber() {
    GameData().totalLevelNumber += 1;
    SaveGameData();
    OnLevelUpdated.Emit(GameData().totalLevelNumber);
}

// The opponent type is asked for again here, so this undoes an earlier increase only while the
// answer is still the same. With a boss counter of 0 and a total of 5, a boss decrease leaves 0
// and 4.
void DataManager::DecreaseLevelNumber() {
    // Another value counts no level of its own, only the total.
    switch (RunningOpponentType()) {
    case BattleOpponentType::Boss:
        DecreaseBossLevelNumber();
        break;
    case BattleOpponentType::Bonus:
        DecreaseBonusLevelNumber();
        break;
    case BattleOpponentType::Bot:
        DecreaseDefaultLevelNumber();
        break;
    }
    DecreaseTotalLevelNumber();
}

void DataManager::DecreaseTotalLevelNumber() {
    GameData().totalLevelNumber = DecrementedToZero(GameData().totalLevelNumber);
    SaveGameData();
    OnLevelUpdated.Emit(GameData().totalLevelNumber);
}

void DataManager::IncreaseDefaultLevelNumber() {
    // Emits nothing itself; the signal comes from the change of the total.
    GameData().levelNumber += 1;
    SaveGameData();
}

void DataManager::IncreaseBossLevelNumber() {
    GameData().bossLevelNumber += 1;
    SaveGameData();
}

void DataManager::IncreaseBonusLevelNumber() {
    GameData().bonusLevelNumber += 1;
    SaveGameData();
}

void DataManager::IncreaseAttackLevelNumber() {
    // Leaves the total level number unchanged.
    GameData().attackLevelNumber += 1;
    SaveGameData();
}

void DataManager::DecreaseDefaultLevelNumber() {
    GameData().levelNumber = DecrementedToZero(GameData().levelNumber);
    SaveGameData();
}

void DataManager::DecreaseBossLevelNumber() {
    GameData().bossLevelNumber = DecrementedToZero(GameData().bossLevelNumber);
    SaveGameData();
}

void DataManager::DecreaseBonusLevelNumber() {
    GameData().bonusLevelNumber = DecrementedToZero(GameData().bonusLevelNumber);
    SaveGameData();
}

void DataManager::SetLevelNum(int levelNum) {
    // Touches only the default counter: the total stays as it was and no signal is sent.
    GameData().levelNumber = levelNum;
    SaveGameData();
}

void DataManager::ResetLevelNumber() {
    SetLevelNum(0);
}

void DataManager::ForceSetLevelNumber(int levelNum) {
    GameData().levelNumber = levelNum;
    GameData().totalLevelNumber = levelNum;
    // Listeners get the new number before the home screen is opened.
    OnLevelUpdated.Emit(levelNum);
    if (GameServices::Has<IGameFlow>())
        GameServices::Get<IGameFlow>().OpenHome();
    else
        engine::Log::Warning("ForceSetLevelNumber: no game flow to open the home screen");
}

// Rank, league and base

void DataManager::SetPlayerRankPoints(int newAmount) {
    GameData().rankPoints = newAmount;
    SaveGameData();
}

void DataManager::IncreasePlayerOldRank() {
    GameData().oldRankIndex += 1;
    SaveGameData();
}

void DataManager::IncreasePlayerLeague() {
    GameData().leagueIndex += 1;
    SaveGameData();
    OnPlayerLeagueUpdated.Emit(GameData().leagueIndex);
}

void DataManager::IncreaseBaseLevel() {
    GameData().baseLevel += 1;
    // The new base level starts with no loot. This is done before the signal, so a listener that
    // reads the loot sees the reset value.
    SetCurrentBaseFilledLoot(0);
    SaveGameData();
    OnBaseLevelUpdated.Emit(GameData().baseLevel);
}

int DataManager::GetBaseLevel() const {
    return GameData().baseLevel;
}

void DataManager::SetCurrentBaseFilledLoot(int newLoot) {
    // A failed write is logged and not returned to the caller.
    engine::Status written = GameServices::Prefs().SetInt(PrefsKeys::CURRENT_BASE_FILLED_LOOT, newLoot);
    if (!written)
        engine::Log::Error(engine::Str("Could not save \"", PrefsKeys::CURRENT_BASE_FILLED_LOOT,
                                       "\": ", written.ErrorMessage()));
}

int DataManager::GetCurrentBaseFilledLoot() {
    engine::PrefsStore& prefs = GameServices::Prefs();
    // An integer, even 0, is returned as stored. A missing key is normal and passes silently,
    // while a key holding something else is logged; both then store 0, so the next read finds an
    // integer.
    if (std::optional<int> loot = prefs.GetInt(PrefsKeys::CURRENT_BASE_FILLED_LOOT)) return *loot;
    if (prefs.HasKey(PrefsKeys::CURRENT_BASE_FILLED_LOOT))
        engine::Log::Error(engine::Str("Saved data \"", PrefsKeys::CURRENT_BASE_FILLED_LOOT,
                                       "\" holds no integer; starting from 0"));
    SetCurrentBaseFilledLoot(0);
    return 0;
}

// Shop

ShopData& DataManager::GetShopData() {
    return GameData().shopData;
}

const ShopData& DataManager::GetShopData() const {
    return GameData().shopData;
}

bool DataManager::SaveShopData(ShopData newShopData) {
    // Replaces the whole shop record, so the caller passes a complete one and not just the changed
    // parts. It is saved together with the rest of the game data.
    GameData().shopData = std::move(newShopData);
    return SaveGameData();
}
