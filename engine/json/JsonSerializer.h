#pragma once

// Records to and from JSON, by their field lists (see JsonFields.h):
//   ToJson(record) / ToJsonText(record)      keys in declaration order
//   ApplyJson(json, record)                  onto an existing record; returns the problems
//   FromJsonText<T>(text)                    a new record from text
//   FieldByName<Nested>(record, "ciws_data") a nested record by its field name

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonTextWriter.h"
#include "engine/json/JsonTreeWriter.h"

namespace engine {

namespace json_detail {

template <JsonRecordType T> bool CheckFieldNames() {
    std::vector<std::string_view> names;
    T::Fields().ForEach([&](const auto& entry) {
        if constexpr (IsField<std::remove_cvref_t<decltype(entry)>>::value) names.push_back(entry.name);
    });
    std::sort(names.begin(), names.end());
    auto repeated = std::adjacent_find(names.begin(), names.end());
    Require(repeated == names.end(), Str("field \"", repeated == names.end() ? std::string_view() : *repeated,
                                         "\" is declared twice in ", T::Fields().Name()));
    return true;
}

// Each record type's field names are checked once, on its first use.
template <JsonRecordType T> void EnsureFieldNamesChecked() {
    [[maybe_unused]] static const bool checked = CheckFieldNames<T>();
}

template <class Writer, class T> void Write(Writer& writer, const T& value);

template <class Writer, class K> void WriteKey(Writer& writer, const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        writer.Key(key);
    } else if constexpr (std::is_enum_v<K>) {
        WriteKey(writer, static_cast<std::underlying_type_t<K>>(key));
    } else {
        std::array<char, 24> buffer;
        auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), key);
        writer.Key(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
    }
}

template <class Writer, class T> void WriteRecord(Writer& writer, const T& record) {
    EnsureFieldNamesChecked<T>();
    writer.BeginObject();
    T::Fields().ForEach([&](const auto& entry) {
        using Entry = std::remove_cvref_t<decltype(entry)>;
        if constexpr (IsCustomKeys<Entry>::value) {
            if (!entry.write) return;
            Json own = Json::object();
            entry.write(record, own);
            Require(own.is_object(), Str("custom keys of ", T::Fields().Name(), " must stay an object"));
            for (const auto& [key, member] : own.get_ref<const Json::object_t&>()) {
                writer.Key(key);
                writer.Raw(member);
            }
        } else {
            writer.Key(entry.name);
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(entry.converter)>,
                                         DefaultJsonConversion>)
                Write(writer, record.*(entry.member));
            else
                writer.Raw(entry.converter.Write(record.*(entry.member)));
        }
    });
    writer.EndObject();
}

template <class Writer, class T> void Write(Writer& writer, const T& value) {
    if constexpr (HasJsonConverter<T>) {
        writer.Raw(JsonConverter<T>::Write(value));
    } else if constexpr (std::is_same_v<T, Json>) {
        writer.Raw(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        writer.Bool(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        writer.Integer(value);
    } else if constexpr (std::is_integral_v<T>) {
        writer.Unsigned(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        writer.Float(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        Write(writer, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.String(value);
    } else if constexpr (JsonRecordType<T>) {
        WriteRecord(writer, value);
    } else if constexpr (IsVector<T>::value) {
        writer.BeginArray();
        for (const auto& item : value)
            Write(writer, static_cast<const typename T::value_type&>(item));
        writer.EndArray();
    } else if constexpr (IsMap<T>::value) {
        writer.BeginObject();
        for (const auto& [key, item] : value) {
            WriteKey(writer, key);
            Write(writer, item);
        }
        writer.EndObject();
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: give it Fields() or a JsonConverter");
    }
}

} // namespace json_detail

// The tree form. Strings are stored as given: dump it with Json::error_handler_t::replace (or
// use ToJsonText) so a string holding invalid UTF-8 cannot make the dump throw.
template <class T> Json ToJson(const T& value) {
    JsonTreeWriter writer;
    json_detail::Write(writer, value);
    return writer.Take();
}

// Compact text, the same bytes as ToJson(value).dump(), written without building the tree.
template <class T> std::string ToJsonText(const T& value) {
    std::string text;
    JsonTextWriter writer(text);
    json_detail::Write(writer, value);
    return text;
}

template <class T> [[nodiscard]] JsonProblems ApplyJson(const Json& json, T& record) {
    JsonReader reader;
    reader.Read(json, record);
    return reader.TakeProblems();
}

// A new record (from T's constructor) with the text applied. Malformed text is an error.
// Values that could not be applied are added to `problems`, or logged as warnings when no
// list is given.
template <class T> Result<T> FromJsonText(std::string_view text, JsonProblems* problems = nullptr) {
    Result<Json> parsed = ParseJson(text);
    if (!parsed) return Result<T>::Fail(parsed.ErrorMessage());
    T record{};
    JsonProblems found = ApplyJson(parsed.Value(), record);
    if (problems) {
        problems->insert(problems->end(), std::make_move_iterator(found.begin()),
                         std::make_move_iterator(found.end()));
    } else {
        std::string_view type;
        if constexpr (JsonRecordType<T>) type = T::Fields().Name();
        for (const JsonProblem& problem : found)
            Log::Warning(Str("JSON ", type, ": ", Describe(problem)));
    }
    return record;
}

// The nested record held in the field called `name`, or one that a CustomKeys entry resolves
// the name to. A name that matches nothing, or names a field of another type, is a
// programming error (std::logic_error).
template <class Nested, JsonRecordType Record> Nested& FieldByName(Record& record, std::string_view name) {
    Nested* found = nullptr;
    bool otherType = false;
    Record::Fields().FindIf([&](const auto& entry) {
        using Entry = std::remove_cvref_t<decltype(entry)>;
        if constexpr (json_detail::IsCustomKeys<Entry>::value) {
            if constexpr (std::is_same_v<decltype(entry.find(record, name)), Nested*>)
                if (entry.find) found = entry.find(record, name);
        } else if (entry.name == name) {
            using Member = std::remove_cvref_t<decltype(record.*(entry.member))>;
            if constexpr (std::is_same_v<Member, Nested>)
                found = &(record.*(entry.member));
            else
                otherType = true;
            return true;
        }
        return found != nullptr;
    });
    Require(!otherType, Str("field \"", name, "\" of ", Record::Fields().Name(), " is of another type"));
    Require(found != nullptr, Str("no field named \"", name, "\" in ", Record::Fields().Name()));
    return *found;
}

} // namespace engine
