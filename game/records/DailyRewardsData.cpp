/*
 * Converts optional text to JSON and back, keeping a missing value (null) distinct from an empty
 * string.
 */
#include "game/records/DailyRewardsData.h"

#include "engine/core/Log.h"
#include "engine/json/JsonReader.h"

engine::Json NullableTextConversion::Write(const std::optional<std::string>& value) const {
    if (!value) return nullptr;
    return *value;
}

void NullableTextConversion::Read(const engine::Json& json, std::optional<std::string>& value,
                                  engine::JsonReader& reader) const {
    if (json.is_null()) {
        value.reset();
    } else if (json.is_string()) {
        value = json.get_ref<const std::string&>();
    } else {
        // Only reports the problem; `value` is not touched, so a wrongly typed date keeps its
        // earlier state.
        reader.Problem(engine::Str("expected string or null, got ", engine::JsonTypeName(json)));
    }
}
