#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Require.h"
#include "engine/json/JsonFields.h"

namespace engine {

// Applies JSON values onto existing C++ values and collects what it could not apply.
// A key the object lacks, or a null, keeps the current value; keys no field names are
// ignored; a value of the wrong type keeps the current value and adds a problem naming its
// path. Arrays replace the whole vector (elements start from their type's default); map
// entries are applied onto the entry already there, if any.
class JsonReader {
public:
    template <class T> void Read(const Json& value, T& out);

    // Reads `object[key]` into `out` when the key is present (true) and leaves `out` as it is
    // otherwise. A non-object is reported as a problem.
    template <class T> bool ReadKey(const Json& object, std::string_view key, T& out);

    // Records a problem at the current path.
    void Problem(std::string message);

    const JsonProblems& Problems() const { return problems; }
    JsonProblems TakeProblems() { return std::exchange(problems, {}); }

private:
    // One step of the path to the value being read; built into text only for a problem.
    struct Step {
        std::string_view key;
        std::size_t index = 0;
        bool isIndex = false;
    };
    class Scope {
    public:
        Scope(JsonReader& r, Step step) : reader(r) { reader.path.push_back(step); }
        ~Scope() { reader.path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        JsonReader& reader;
    };

    void Mismatch(const char* expected, const Json& got);
    template <class T> bool ReadInteger(const Json& value, T& out);
    template <class T> void ReadRecord(const Json& value, T& out);
    template <class T> void ReadArray(const Json& value, T& out);
    template <class T> void ReadMap(const Json& value, T& out);
    template <class K> bool ParseKey(const std::string& text, K& key);
    // The member at `key`, looked for first at `cursor`: records are usually written in
    // field order, which makes a whole record one pass over its members.
    static const Json* FindMember(const Json::object_t& members, std::string_view key, std::size_t& cursor);

    std::vector<Step> path;
    JsonProblems problems;
};

template <class T> void JsonReader::Read(const Json& value, T& out) {
    if constexpr (HasJsonConverter<T>) {
        JsonConverter<T>::Read(value, out, *this);
    } else if constexpr (std::is_same_v<T, Json>) {
        out = value;
    } else {
        if (value.is_null()) return;
        if constexpr (std::is_same_v<T, bool>) {
            if (value.is_boolean())
                out = value.get<bool>();
            else
                Mismatch("boolean", value);
        } else if constexpr (std::is_integral_v<T>) {
            ReadInteger(value, out);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!value.is_number()) {
                Mismatch("number", value);
            } else if (const double v = value.get<double>(); std::fabs(v) > std::numeric_limits<T>::max()) {
                Problem("number out of range: " + value.dump()); // a float cannot hold it
            } else {
                out = static_cast<T>(v);
            }
        } else if constexpr (std::is_enum_v<T>) {
            auto raw = static_cast<std::underlying_type_t<T>>(out);
            if (ReadInteger(value, raw)) out = static_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (value.is_string())
                out = value.get_ref<const std::string&>();
            else
                Mismatch("string", value);
        } else if constexpr (JsonRecordType<T>) {
            ReadRecord(value, out);
        } else if constexpr (json_detail::IsVector<T>::value) {
            ReadArray(value, out);
        } else if constexpr (json_detail::IsMap<T>::value) {
            ReadMap(value, out);
        } else {
            static_assert(sizeof(T) == 0, "no JSON form for this type: give it Fields() or a JsonConverter");
        }
    }
}

template <class T> bool JsonReader::ReadKey(const Json& object, std::string_view key, T& out) {
    if (!object.is_object()) {
        Mismatch("object", object);
        return false;
    }
    std::size_t cursor = 0;
    const Json* member = FindMember(object.get_ref<const Json::object_t&>(), key, cursor);
    if (!member) return false;
    Scope scope(*this, Step{key});
    Read(*member, out);
    return true;
}

template <class T> bool JsonReader::ReadInteger(const Json& value, T& out) {
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (std::in_range<T>(v)) {
            out = static_cast<T>(v);
            return true;
        }
    } else if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (std::in_range<T>(v)) {
            out = static_cast<T>(v);
            return true;
        }
    } else if (value.is_number_float()) {
        // Whole numbers written with a fraction part (3.0) are accepted.
        const double v = value.get<double>();
        if (std::isfinite(v) && v == std::trunc(v) &&
            v >= static_cast<double>(std::numeric_limits<T>::min()) &&
            v <= static_cast<double>(std::numeric_limits<T>::max())) {
            out = static_cast<T>(v);
            return true;
        }
        Problem("expected integer, got " + value.dump());
        return false;
    } else {
        Mismatch("integer", value);
        return false;
    }
    Problem("integer out of range: " + value.dump());
    return false;
}

template <class T> void JsonReader::ReadRecord(const Json& value, T& out) {
    if (!value.is_object()) {
        Mismatch("object", value);
        return;
    }
    const auto& members = value.get_ref<const Json::object_t&>();
    std::size_t cursor = 0;
    T::Fields().ForEach([&](const auto& entry) {
        using Entry = std::remove_cvref_t<decltype(entry)>;
        if constexpr (json_detail::IsCustomKeys<Entry>::value) {
            if (entry.read) entry.read(out, value, *this);
        } else {
            const Json* member = FindMember(members, entry.name, cursor);
            if (!member) return;
            Scope scope(*this, Step{entry.name});
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(entry.converter)>,
                                         DefaultJsonConversion>)
                Read(*member, out.*(entry.member));
            else
                entry.converter.Read(*member, out.*(entry.member), *this);
        }
    });
}

template <class T> void JsonReader::ReadArray(const Json& value, T& out) {
    if (!value.is_array()) {
        Mismatch("array", value);
        return;
    }
    T result;
    result.reserve(value.size());
    std::size_t index = 0;
    for (const Json& item : value) {
        typename T::value_type element{};
        Scope scope(*this, Step{{}, index++, true});
        Read(item, element);
        result.push_back(std::move(element));
    }
    out = std::move(result);
}

template <class T> void JsonReader::ReadMap(const Json& value, T& out) {
    if (!value.is_object()) {
        Mismatch("object", value);
        return;
    }
    for (const auto& [text, item] : value.get_ref<const Json::object_t&>()) {
        Scope scope(*this, Step{text});
        typename T::key_type key{};
        if (!ParseKey(text, key)) {
            Problem("key is not a number");
            continue;
        }
        Read(item, out[std::move(key)]);
    }
}

template <class K> bool JsonReader::ParseKey(const std::string& text, K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        std::underlying_type_t<K> raw{};
        if (!ParseKey(text, raw)) return false;
        key = static_cast<K>(raw);
        return true;
    } else {
        static_assert(std::is_integral_v<K> && !std::is_same_v<K, bool>,
                      "map keys are strings, integers or enums");
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, key);
        return ec == std::errc() && ptr == end && !text.empty();
    }
}

} // namespace engine
