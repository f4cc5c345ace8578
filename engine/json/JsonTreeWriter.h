#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

// Builds a JSON tree through the same calls as JsonTextWriter.
class JsonTreeWriter {
public:
    void Null() { Put(Json(nullptr)); }
    void Bool(bool value) { Put(Json(value)); }
    void Integer(std::int64_t value) { Put(Json(value)); }
    void Unsigned(std::uint64_t value) { Put(Json(value)); }
    void Float(double value) { Put(Json(value)); }
    void String(std::string_view value) { Put(Json(value)); }
    void Raw(const Json& value) { Put(value); }

    void BeginObject() { open.push_back(&Put(Json::object())); }
    void Key(std::string_view key) { pendingKey.assign(key); }
    void EndObject() { open.pop_back(); }
    void BeginArray() { open.push_back(&Put(Json::array())); }
    void EndArray() { open.pop_back(); }

    Json Take() { return std::move(root); }

private:
    Json& Put(Json value);

    Json root;
    // Containers being filled, innermost last. Only the innermost one grows, so pointers to
    // the outer ones stay valid.
    std::vector<Json*> open;
    std::string pendingKey; // a copy: map keys are formatted into short-lived buffers
};

} // namespace engine
