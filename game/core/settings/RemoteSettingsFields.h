#pragma once

// Field converters of the remote-settings groups. The remote configuration is written by the
// publisher, not by us, so a value that does not fit keeps the group's default whole: a list
// with one bad element is not half applied, and an enumeration value outside the enumeration
// is refused instead of being cast into it.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/JsonSerializer.h"

namespace Brevanta {

// A list applied only when every element reads cleanly.
struct WholeListField {
    template <class Item> engine::Json Write(const std::vector<Item>& value) const {
        return engine::ToJson(value);
    }
    template <class Item>
    void Read(const engine::Json& json, std::vector<Item>& out, engine::JsonReader& reader) const {
        if (json.is_null()) return;
        std::vector<Item> read = out;
        engine::JsonReader own;
        own.Read(json, read);
        if (!own.Problems().empty()) {
            const engine::JsonProblem& first = own.Problems().front();
            reader.Problem(engine::Str("list not applied (", engine::Describe(first), ")"));
            return;
        }
        out = std::move(read);
    }
};

// An enumeration read from its number or its enumerator's name; anything else keeps the
// current value. `names` lists the enumerators in value order from 0.
template <class Enum, std::size_t Count> struct EnumField {
    std::array<std::string_view, Count> names;

    engine::Json Write(const Enum& value) const { return static_cast<int>(value); }
    void Read(const engine::Json& json, Enum& out, engine::JsonReader& reader) const {
        if (json.is_null()) return;
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            for (std::size_t i = 0; i < Count; ++i)
                if (names[i] == text) {
                    out = static_cast<Enum>(i);
                    return;
                }
            reader.Problem(engine::Str("unknown value \"", text, "\""));
            return;
        }
        if (json.is_number_integer() || json.is_number_unsigned()) {
            const auto raw = json.get<long long>();
            if (raw >= 0 && static_cast<unsigned long long>(raw) < Count) {
                out = static_cast<Enum>(raw);
                return;
            }
            reader.Problem(engine::Str("value ", raw, " is outside the enumeration"));
            return;
        }
        reader.Problem(engine::Str("expected an enumeration value, got ", engine::JsonTypeName(json)));
    }
};

} // namespace Brevanta
