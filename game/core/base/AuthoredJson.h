#pragma once

// JSON forms of the engine's value types in authored assets, and the conversions that authored
// fields share:
//   Vector2 [x, y]   Vector3 [x, y, z]   Color [r, g, b, a], or [r, g, b] with an alpha of 1
//   CurveKeys        a curve of [time, value] keys, key times never going backwards
// A value of another shape keeps the current one and is reported through the reader.

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonReader.h"

namespace authored_json {

// The numbers of `json` when it is a list of exactly `count` numbers; otherwise a problem
// ("not [x, y]") and false.
inline bool Numbers(const engine::Json& json, std::size_t count, float* out, const char* shape,
                    engine::JsonReader& reader) {
    bool ok = json.is_array() && json.size() == count;
    for (std::size_t i = 0; ok && i < count; ++i)
        ok = json[i].is_number();
    if (!ok) {
        reader.Problem(engine::Str("not ", shape));
        return false;
    }
    for (std::size_t i = 0; i < count; ++i)
        out[i] = json[i].get<float>();
    return true;
}

} // namespace authored_json

template <> struct engine::JsonConverter<engine::Vector2> {
    static Json Write(const Vector2& v) { return Json::array({v.x, v.y}); }
    static void Read(const Json& json, Vector2& v, JsonReader& reader) {
        float n[2];
        if (!json.is_null() && authored_json::Numbers(json, 2, n, "[x, y]", reader)) v = {n[0], n[1]};
    }
};

template <> struct engine::JsonConverter<engine::Vector3> {
    static Json Write(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }
    static void Read(const Json& json, Vector3& v, JsonReader& reader) {
        float n[3];
        if (!json.is_null() && authored_json::Numbers(json, 3, n, "[x, y, z]", reader))
            v = {n[0], n[1], n[2]};
    }
};

template <> struct engine::JsonConverter<engine::Color> {
    static Json Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
    static void Read(const Json& json, Color& c, JsonReader& reader) {
        if (json.is_null()) return;
        float n[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        const std::size_t count = json.is_array() && json.size() == 3 ? 3 : 4;
        if (authored_json::Numbers(json, count, n, "[r, g, b, a]", reader)) c = {n[0], n[1], n[2], n[3]};
    }
};

// Field converter of a curve held as [time, value] keys: a list of pairs in ascending time.
struct CurveKeys {
    engine::Json Write(const std::vector<engine::Vector2>& keys) const {
        engine::Json out = engine::Json::array();
        for (const engine::Vector2& key : keys)
            out.push_back(engine::JsonConverter<engine::Vector2>::Write(key));
        return out;
    }
    void Read(const engine::Json& json, std::vector<engine::Vector2>& keys,
              engine::JsonReader& reader) const {
        if (json.is_null()) return;
        if (!json.is_array()) {
            reader.Problem("not a list of [time, value] keys");
            return;
        }
        std::vector<engine::Vector2> read;
        for (const engine::Json& entry : json) {
            float n[2];
            if (!authored_json::Numbers(entry, 2, n, "[time, value]", reader)) return;
            if (!read.empty() && n[0] < read.back().x) {
                reader.Problem("key times go backwards");
                return;
            }
            read.push_back({n[0], n[1]});
        }
        keys = std::move(read);
    }
};
