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
    std::string path; // "armoryData.ciws_data.isEquipped", "list[2]"; empty for the whole value
    std::string message;
};
using JsonProblems = std::vector<JsonProblem>;

// Deepest nesting of arrays and objects a text may have. Records nest fewer than ten levels;
// the tree's copy, comparison and dump recurse once per level, and at this depth they still fit
// the main thread's stack of a release build.
constexpr std::size_t MaxJsonDepth = 20000;

// Parses text into a tree. Malformed text, a NUL byte anywhere and nesting deeper than
// MaxJsonDepth are errors naming the line and column; this never throws, and the parse itself
// neither recurses nor copies a value however deep the text.
Result<Json> ParseJson(std::string_view text);

// "object", "array", "string", "boolean", "number", "null", ...
const char* JsonTypeName(const Json& value);

// "path: message", or just the message for the whole value.
std::string Describe(const JsonProblem& problem);
// Every problem as " path: message;", one after the other (to follow a "what:" prefix).
std::string Describe(const JsonProblems& problems);

} // namespace engine
