#pragma once
// Field converter of the battle's authored enumerations, written by their names. (Vectors and
// colours take the shared forms of game/core/base/AuthoredJson.h.)

#include <cstddef>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/json/JsonReader.h"

namespace battle_json {

// An enumeration written by name; `names` lists the names of the values 0, 1, 2...
template <class Enum, std::size_t N> struct EnumField {
    const std::string_view (&names)[N];
    engine::Json Write(const Enum& value) const {
        const auto index = static_cast<std::size_t>(value);
        return index < N ? engine::Json(names[index]) : engine::Json(static_cast<int>(value));
    }
    void Read(const engine::Json& json, Enum& out, engine::JsonReader& reader) const {
        if (json.is_string()) {
            for (std::size_t i = 0; i < N; ++i)
                if (json.get_ref<const std::string&>() == names[i]) {
                    out = static_cast<Enum>(i);
                    return;
                }
            return reader.Problem("unknown name '" + json.get<std::string>() + "'");
        }
        reader.Problem("expected a name");
    }
};

} // namespace battle_json
