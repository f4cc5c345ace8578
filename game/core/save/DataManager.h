#pragma once

// The saved state of the game: the saved game (GameData), the strategy layer's record, the
// generated leaderboard, the quality, version-cache and debug records and the home base's filled
// loot, each under its key of PrefsKeys in GameServices::Prefs().
//
// DataManager loads each record once and hands the same live record to every caller for the
// rest of the run; callers change it in place and then call the matching save. Every mutator
// here saves at once and raises its event after the save. The first DataManager survives scene
// loads; a later one destroys its own object.
//
// A stored text that cannot be read is never dropped: its exact bytes are kept under a backup
// key of their own ("<key>_corrupt", then "<key>_corrupt_2", ...), an error naming the key is
// logged and the game goes on as if nothing had been stored. A key the store fails to read is
// logged and left as it is: this run plays a new record and writes nothing over it at load. A
// write the store refuses is logged with its key and the save answers false.
//
// Sections: events; saved game; currencies; level counters; rank, league and base; shop;
// leaderboard; strategy; quality, version and debug records; resets.
//
// The records are declared here only: include the record's header (game/records/) to use one,
// and game/core/save/DataManagerFields.h for GetDataByName and SetDataByName.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/events/Signal.h"
#include "game/core/base/MonoManager.h"

struct GameData;
struct DebugData;
struct QualityData;
struct VersionCacheData;
struct ShopData;
struct LeaderboardCache;
struct StrategyData;
enum class StrategyCurrencyType : int;

class DataManager : public MonoManager<DataManager> {
public:
    DataManager();
    ~DataManager() override;

    static constexpr int FirstSaveCoins = 500;
    static constexpr const char* GameDataNotLoadedMessage =
        "GameData is tried to be accessed when it is not manually loaded from GameManager. Potential danger "
        "of "
        "losing any data tried to save until the point when LoadGameData will be called.";

    // Events, raised after the save with the new value.
    engine::Signal<int> OnCoinsUpdate;
    engine::Signal<int> OnGoldUpdate;
    engine::Signal<int> OnDiamondsUpdate;
    engine::Signal<int> OnSkipItsUpdate;
    engine::Signal<int> OnBaseLevelUpdated;
    engine::Signal<int> OnLevelUpdated; // the new totalLevelNumber
    engine::Signal<StrategyCurrencyType, float> OnStrategyResourceUpdated;
    engine::Signal<int> OnPlayerLeagueUpdated;

    // Saved game
    // Loads "game_data"; true when there was no readable save and a first one (500 coins, the
    // translated "You" as name) was created and saved.
    bool LoadGameData();
    bool IsGameDataLoaded() const { return isGameDataLoaded; }
    // The loaded record; GameLogicException before LoadGameData has run.
    ::GameData& GameData();
    const ::GameData& GameData() const;
    // False when the store refused the write (logged).
    bool SaveGameData();
    bool ApplyGameDataChanges() { return SaveGameData(); }

    // The nested record held in the field called `name` of `source` (for example an
    // ArmoryData's "ciws_data"), the live object. A name that matches no field of that type is
    // a programming error (std::logic_error). Both are defined in DataManagerFields.h (their
    // deduced return types make a use without it a compile error).
    template <class Nested, class Record> static auto& GetDataByName(Record& source, std::string_view name);
    // Replaces that nested record with `value`; returns `source`.
    template <class Nested, class Record>
    static auto& SetDataByName(Record& source, std::string_view name, Nested value);

    // Currencies: each update adds a signed delta with no bound (affordability is the caller's
    // check), saves and raises its event.
    void UpdateCoinsAmount(int deltaAmount);
    int GetCoinsAmount() const;
    void UpdateGoldAmount(int deltaAmount);
    int GetGoldsAmount() const;
    void UpdateDiamondsAmount(int deltaAmount);
    int GetDiamondsAmount() const;
    void UpdateSkipitsAmount(int deltaAmount);
    int GetSkipitsAmount() const;

    // Level counters
    int GetLevelNumber() const;
    int GetBossLevelNumber() const;
    int GetBonusLevelNumber() const;
    int GetAttackLevelNumber() const;
    int GetTotalLevelNumber() const;
    // After a won defence battle: the counter of the running battle's opponent type, then the total.
    void IncreaseLevelNumber();
    void IncreaseTotalLevelNumber();
    // The reverse for the developer tools; counters stop at 0.
    void DecreaseLevelNumber();
    void DecreaseTotalLevelNumber();
    void IncreaseDefaultLevelNumber();
    void IncreaseBossLevelNumber();
    void IncreaseBonusLevelNumber();
    void IncreaseAttackLevelNumber();
    void DecreaseDefaultLevelNumber();
    void DecreaseBossLevelNumber();
    void DecreaseBonusLevelNumber();
    void SetLevelNum(int levelNum);
    void ResetLevelNumber();
    // Developer tools: sets levelNumber and totalLevelNumber, raises OnLevelUpdated and opens
    // home. Not saved here; the values reach the store with the next save.
    void ForceSetLevelNumber(int levelNum);

    // Rank, league and base
    void SetPlayerRankPoints(int newAmount);
    void IncreasePlayerOldRank();
    void IncreasePlayerLeague();
    // Also empties the current base's filled loot before the save.
    void IncreaseBaseLevel();
    int GetBaseLevel() const;
    // Written at once under "current_base_filled_loot".
    void SetCurrentBaseFilledLoot(int newLoot);
    // 0 (stored at once) when nothing is stored yet.
    int GetCurrentBaseFilledLoot();

    // Shop
    ShopData& GetShopData();
    const ShopData& GetShopData() const;
    bool SaveShopData(ShopData newShopData);

    // Leaderboard
    // Loads "leaderboard_cache"; true when none was readable and a new empty cache was saved
    // (the leaderboard then fills it).
    bool LoadLeaderboardCache();
    bool SaveLeaderboardCache(LeaderboardCache newLeaderboardCache);
    // Nullptr before the first load.
    LeaderboardCache* GetLeaderboardCache();
    const LeaderboardCache* GetLeaderboardCache() const;

    // Strategy
    // The loaded record, loading it first when none is.
    StrategyData& GetStrategyData();
    // Loads "strategy_data"; true when none was readable and a new record was saved.
    bool LoadStrategyData();
    bool SaveStrategyData(StrategyData newStrategyData);
    bool ApplyStrategyDataChanges();
    // Oil, metal, energy or diamond of the record's resources; 0 for any other value.
    float GetStrategyResourceAmount(StrategyCurrencyType type);
    // Adds the delta (no clamping), saves and raises OnStrategyResourceUpdated; a type outside
    // the four changes nothing and is reported with 0.
    void UpdateStrategyResource(StrategyCurrencyType type, float deltaAmount);

    // Quality, version and debug records: each loads on first use; when none is readable a new
    // one is created and saved at once.
    ::QualityData& QualityData();
    bool SaveQualityData();
    // The record of the running application version ("version_cache_data" + version).
    ::VersionCacheData& VersionCacheData();
    bool SaveVersionCacheData();
    ::DebugData& DebugData();
    bool SaveDebugData();
    // Saves the switch and quits; it takes effect at the next start.
    void ToggleDebugMode(bool enable);
    // The saved debug record's switch: the developer tools act only while it is on.
    bool IsDebugModeOn();

    // Language chosen in the settings panel ("current_language"): empty when none is stored
    // (or the store could not read it, which is logged).
    std::string GetCurrentLanguage() const;
    // False when the store refused the write (logged).
    bool SaveCurrentLanguage(std::string_view language);

    // Resets for the developer tools; each ends by quitting the application.
    // Deletes the saved game, this version's cache, the strategy record and the leaderboard.
    void ResetData();
    void ResetStrategyData();
    // Deletes every key of the store.
    void ResetGameData();

protected:
    void Awake() override;

private:
    void DeleteKey(std::string_view key);

    // The records, in a block of their own (DataManagerRecords.h) so that this header needs
    // none of them whole; the references below name its members.
    struct Records;
    std::unique_ptr<Records> records;

    std::optional<::GameData>& gameData;
    bool isGameDataLoaded = false;
    std::optional<::VersionCacheData>& versionCacheData;
    std::string versionCacheKey; // the key versionCacheData was loaded under
    std::optional<::QualityData>& qualityData;
    std::optional<::DebugData>& debugData;
    std::optional<LeaderboardCache>& leaderboardCache;
    std::optional<StrategyData>& strategyData;
};
