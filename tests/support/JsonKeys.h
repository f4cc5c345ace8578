#pragma once

#include <string>
#include <vector>

#include "engine/json/Json.h"

// The keys of a JSON object in their stored order.
inline std::vector<std::string> Keys(const engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}
