#pragma once
// Field converters for the battle's authored values: colours as [r, g, b] or [r, g, b, a],
// directions and positions as [x, y, z], and enumerations by their names.

#include <cstddef>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/json/Json.h"
#include "engine/json/JsonReader.h"

namespace battle_json {

struct ColorField {
    engine::Json Write(const engine::Color& c) const { return engine::Json::array({c.r, c.g, c.b, c.a}); }
    void Read(const engine::Json& json, engine::Color& out, engine::JsonReader& reader) const {
        if (!json.is_array() || json.size() < 3 || json.size() > 4)
            return reader.Problem("expected [r, g, b, a]");
        for (const engine::Json& n : json)
            if (!n.is_number()) return reader.Problem("expected [r, g, b, a]");
        out = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>(),
               json.size() == 4 ? json[3].get<float>() : 1.0f};
    }
};

struct Vector3Field {
    engine::Json Write(const engine::Vector3& v) const { return engine::Json::array({v.x, v.y, v.z}); }
    void Read(const engine::Json& json, engine::Vector3& out, engine::JsonReader& reader) const {
        if (!json.is_array() || json.size() != 3) return reader.Problem("expected [x, y, z]");
        for (const engine::Json& n : json)
            if (!n.is_number()) return reader.Problem("expected [x, y, z]");
        out = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
    }
};

struct Vector2Field {
    engine::Json Write(const engine::Vector2& v) const { return engine::Json::array({v.x, v.y}); }
    void Read(const engine::Json& json, engine::Vector2& out, engine::JsonReader& reader) const {
        if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
            return reader.Problem("expected [x, y]");
        out = {json[0].get<float>(), json[1].get<float>()};
    }
};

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
