#pragma once

// Field converters for the authored values of the progression components: a 2D vector as
// [x, y], a list of them as [[x, y], ...] and a colour as [r, g, b, a]. A value of another shape
// keeps the current one and is reported by the reader with its path.

#include <vector>

#include "engine/core/Math.h"
#include "engine/json/Json.h"
#include "engine/json/JsonReader.h"

namespace AuthoredJson {

struct Vector2Field {
    engine::Json Write(const engine::Vector2& value) const;
    void Read(const engine::Json& json, engine::Vector2& value, engine::JsonReader& reader) const;
};

struct Vector2ListField {
    engine::Json Write(const std::vector<engine::Vector2>& value) const;
    void Read(const engine::Json& json, std::vector<engine::Vector2>& value,
              engine::JsonReader& reader) const;
};

struct ColorField {
    engine::Json Write(const engine::Color& value) const;
    void Read(const engine::Json& json, engine::Color& value, engine::JsonReader& reader) const;
};

} // namespace AuthoredJson
