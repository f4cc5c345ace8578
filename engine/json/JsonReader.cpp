#include "engine/json/JsonReader.h"

#include "engine/core/Log.h"

namespace engine {

// Joins the open steps into text: key "list", index 2, key "name" give "list[2].name". With no
// step open the path stays empty, meaning the whole value.
void JsonReader::Problem(std::string message) {
    std::string where;
    for (const Step& step : path) {
        if (step.isIndex) {
            where += Str("[", step.index, "]");
        } else {
            if (!where.empty()) where += '.';
            where += step.key;
        }
    }
    problems.push_back(JsonProblem{std::move(where), std::move(message)});
}

void JsonReader::Mismatch(const char* expected, const Json& got) {
    Problem(Str("expected ", expected, ", got ", JsonTypeName(got)));
}

// A miss leaves the cursor alone, so an absent key costs one full scan but not the place. For
// members a, c and fields a, b, c: a moves the cursor to 1, b misses, and c is found at once.
const Json* JsonReader::FindMember(const Json::object_t& members, std::string_view key, std::size_t& cursor) {
    // ordered_map hides the vector's operator[], so walk it with iterators.
    const auto begin = members.begin();
    if (cursor < members.size()) {
        const auto at = begin + static_cast<std::ptrdiff_t>(cursor);
        if (at->first == key) {
            ++cursor;
            return &at->second;
        }
    }
    for (auto it = begin; it != members.end(); ++it)
        if (it->first == key) {
            cursor = static_cast<std::size_t>(it - begin) + 1;
            return &it->second;
        }
    return nullptr;
}

} // namespace engine
