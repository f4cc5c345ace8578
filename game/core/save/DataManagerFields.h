#pragma once

// DataManager's lookups of nested records by field name, on the engine's field lists.

#include <string_view>
#include <utility>

#include "engine/json/JsonSerializer.h"
#include "game/core/save/DataManager.h"

template <class Nested, class Record>
auto& DataManager::GetDataByName(Record& source, std::string_view name) {
    return engine::FieldByName<Nested>(source, name);
}

template <class Nested, class Record>
auto& DataManager::SetDataByName(Record& source, std::string_view name, Nested value) {
    engine::FieldByName<Nested>(source, name) = std::move(value);
    return source;
}
