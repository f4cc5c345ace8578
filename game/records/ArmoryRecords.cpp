/*
 * Builds trial records of the two kinds and converts them to and from JSON. The constructor that
 * is chosen fixes the kind, and the fields of the other kind keep their zero defaults. Read
 * collects the saved values in locals and then goes through these same constructors, so a loaded
 * record follows the same rule as a new one.
 */
#include "game/records/ArmoryRecords.h"

#include <utility>

#include "engine/json/JsonReader.h"

// The enum needs the leading :: because the member of the same name hides it inside the class.
TemporaryEquippedArmoryCardInfo::TemporaryEquippedArmoryCardInfo(std::string temporaryCardId,
                                                                 std::string previousCardId, float startTime,
                                                                 float duration)
    : StartTime(startTime), Duration(duration), TemporaryEquipmentType(::TemporaryEquipmentType::Timed),
      temporaryEquippedCardId(std::move(temporaryCardId)),
      previouslyEquippedArmoryCardId(std::move(previousCardId)) {}

// Leaves the previous card id empty, meaning none; SetPreviousCardId can fill it in later.
TemporaryEquippedArmoryCardInfo::TemporaryEquippedArmoryCardInfo(std::string temporaryCardId, float startTime,
                                                                 float duration)
    : TemporaryEquippedArmoryCardInfo(std::move(temporaryCardId), std::string(), startTime, duration) {}

// An int as the last argument after two ids selects this kind; two floats after the ids select the
// timed one.
TemporaryEquippedArmoryCardInfo::TemporaryEquippedArmoryCardInfo(std::string temporaryCardId,
                                                                 std::string previousCardId,
                                                                 int endNumberOfBattles)
    : EndNumberOfBattles(endNumberOfBattles), TemporaryEquipmentType(::TemporaryEquipmentType::BattleLimited),
      temporaryEquippedCardId(std::move(temporaryCardId)),
      previouslyEquippedArmoryCardId(std::move(previousCardId)) {}

TemporaryEquippedArmoryCardInfo::TemporaryEquippedArmoryCardInfo(std::string temporaryCardId,
                                                                 int endNumberOfBattles)
    : TemporaryEquippedArmoryCardInfo(std::move(temporaryCardId), std::string(), endNumberOfBattles) {}

engine::Json
engine::JsonConverter<TemporaryEquippedArmoryCardInfo>::Write(const TemporaryEquippedArmoryCardInfo& info) {
    Json out = Json::object();
    out["tempCardId"] = info.TemporaryEquippedCardId();
    out["prevCardId"] = info.PreviouslyEquippedArmoryCardId();
    out["startTime"] = info.StartTime;
    out["duration"] = info.Duration;
    out["endNumberOfBattles"] = info.EndNumberOfBattles;
    // Saved as 0 or 1, so renumbering the enum would change the meaning of existing saves.
    out["tempEquipmentType"] = static_cast<int>(info.TemporaryEquipmentType);
    return out;
}

void engine::JsonConverter<TemporaryEquippedArmoryCardInfo>::Read(const Json& json,
                                                                  TemporaryEquippedArmoryCardInfo& info,
                                                                  JsonReader& reader) {
    // `info` is replaced as a whole below, so nothing it held before the call survives.
    std::string temporaryCardId;
    std::string previousCardId;
    float startTime = 0.0f;
    float duration = 0.0f;
    int endNumberOfBattles = 0;
    int type = 0;
    // Read for any kind of JSON value, the other keys only for an object, so a value that is not
    // an object goes through ReadKey once instead of six times.
    reader.ReadKey(json, "tempCardId", temporaryCardId);
    if (json.is_object()) {
        reader.ReadKey(json, "prevCardId", previousCardId);
        reader.ReadKey(json, "startTime", startTime);
        reader.ReadKey(json, "duration", duration);
        reader.ReadKey(json, "endNumberOfBattles", endNumberOfBattles);
        reader.ReadKey(json, "tempEquipmentType", type);
    }
    // Any value except 0 counts as battle-limited. With type 1, startTime 120 and
    // endNumberOfBattles 7, the record keeps the 7 and its StartTime is 0.
    if (type != 0)
        info = TemporaryEquippedArmoryCardInfo(std::move(temporaryCardId), std::move(previousCardId),
                                               endNumberOfBattles);
    else
        info = TemporaryEquippedArmoryCardInfo(std::move(temporaryCardId), std::move(previousCardId),
                                               startTime, duration);
}
