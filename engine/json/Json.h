#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Result.h"

namespace engine {

// JSON trees keep their keys in insertion order, so records read and write in field order.
using Json = nlohmann::ordered_json;

// One value that could not be applied to a record; the record kept its previous value.
struct JsonProblem {
    std::string path;  // "armoryData.ciws_data.isEquipped", "list[2]"; empty for the whole value
    std::string message;
};
using JsonProblems = std::vector<JsonProblem>;

// Parses text into a tree. Malformed text is an error naming the line and column; this
// never throws.
Result<Json> ParseJson(std::string_view text);

// "object", "array", "string", "boolean", "number", "null", ...
const char* JsonTypeName(const Json& value);

// "path: message", or just the message for the whole value.
std::string Describe(const JsonProblem& problem);

} // namespace engine
