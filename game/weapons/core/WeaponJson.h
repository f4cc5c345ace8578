/*
 * Converts a 2-vector field to and from JSON; both forms are read, but the array form is the one
 * written.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/json/JsonReader.h"

// JSON forms of the vectors in the weapons' authored fields: [x, y] or {"x": .., "y": ..}.
struct Vector2JsonField {
    engine::Json Write(const engine::Vector2& value) const { return engine::Json::array({value.x, value.y}); }
    void Read(const engine::Json& json, engine::Vector2& value, engine::JsonReader& reader) const {
        // The array must hold exactly two numbers, so [1, 2, 3] is reported as a problem.
        if (json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number()) {
            value = {json[0].get<float>(), json[1].get<float>()};
        } else if (json.is_object() && json.contains("x") && json.contains("y") && json["x"].is_number() &&
                   json["y"].is_number()) {
            value = {json["x"].get<float>(), json["y"].get<float>()};
        } else {
            // The value is left untouched here, so a field keeps what it held before the read.
            reader.Problem("expected a 2-vector");
        }
    }
};
