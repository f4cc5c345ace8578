#include "engine/json/Json.h"

#include <cctype>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Where `offset` (bytes from the start) falls, as 1-based line and column.
std::string Position(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return Str("line ", line, ", column ", offset - lineStart + 1);
}
} // namespace

Result<Json> ParseJson(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // e.byte is the 1-based index of the byte where parsing stopped.
        const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
        std::string what = e.what();
        // Keep nlohmann's description but lead with a position of our own wording.
        const std::size_t colon = what.find(": ");
        std::string detail = colon == std::string::npos ? what : what.substr(colon + 2);
        return Result<Json>::Fail(Str("malformed JSON at ", Position(text, offset), " (byte ", offset, "): ", detail));
    } catch (const std::exception& e) {
        return Result<Json>::Fail(Str("malformed JSON: ", e.what()));
    }
}

const char* JsonTypeName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: return "object";
    case Json::value_t::array: return "array";
    case Json::value_t::string: return "string";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer";
    case Json::value_t::number_float: return "number";
    case Json::value_t::null: return "null";
    case Json::value_t::binary: return "binary";
    case Json::value_t::discarded: return "discarded";
    }
    return "unknown";
}

std::string Describe(const JsonProblem& problem) {
    return problem.path.empty() ? problem.message : problem.path + ": " + problem.message;
}

} // namespace engine
