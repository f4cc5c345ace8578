#pragma once

// Field lists: how a record type declares its JSON form once.
//
//   struct CardData {
//       bool isEquipped = false;
//       int currentUpgradeLevel = 0;
//       SkinData skinData;
//       static constexpr auto Fields() {
//           return engine::JsonFields<CardData>("CardData",
//               engine::Field("isEquipped", &CardData::isEquipped),
//               engine::Field("currentUpgradeLevel", &CardData::currentUpgradeLevel),
//               engine::Field("skinData", &CardData::skinData));
//       }
//   };
//
// Field types: bool, integers, floats, enums (as integers), std::string, Json, records with
// Fields(), std::vector of any of them and std::map keyed by string, integer or enum.
// Conversions of one's own: per type by specialising JsonConverter<T>, per field by passing a
// converter to Field(), per record with CustomKeys (keys the record writes and reads itself,
// such as one "<id>_data" key per item).

#include <concepts>
#include <map>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"

namespace engine {

class JsonReader;

// Specialise for a type to give it its own JSON form:
//   template <> struct engine::JsonConverter<Trial> {
//       static Json Write(const Trial& value);
//       static void Read(const Json& json, Trial& value, JsonReader& reader);
//   };
// Read starts from the current value and reports bad input through the reader.
template <class T> struct JsonConverter {};

template <class T>
concept HasJsonConverter = requires(const T& value, const Json& json, T& out, JsonReader& reader) {
    { JsonConverter<T>::Write(value) } -> std::convertible_to<Json>;
    JsonConverter<T>::Read(json, out, reader);
};

// Marks a field converted by the default rules of its type.
struct DefaultJsonConversion {};

template <class Owner, class Member, class Converter = DefaultJsonConversion> struct JsonField {
    std::string_view name;
    Member Owner::*member;
    Converter converter;
};

// A field whose key is `name`. A converter, when given, is an object with
//   Json Write(const Member&) const;   void Read(const Json&, Member&, JsonReader&) const;
template <class Owner, class Member>
constexpr JsonField<Owner, Member> Field(std::string_view name, Member Owner::*member) {
    static_assert(!std::is_function_v<Member>, "a field is a data member");
    return {name, member, {}};
}
template <class Owner, class Member, class Converter>
constexpr JsonField<Owner, Member, Converter> Field(std::string_view name, Member Owner::*member,
                                                    Converter converter) {
    static_assert(!std::is_function_v<Member>, "a field is a data member");
    return {name, member, converter};
}

// Keys that a record writes and reads itself, at this place among its fields. `write` adds
// keys to the object it is given; `read` gets the whole object and picks the keys it owns;
// `find` (may be null) resolves a field name to one of its nested records for FieldByName,
// returning null when the name is not one of its keys.
template <class Record, class Nested> struct CustomKeys {
    void (*write)(const Record& record, Json& object) = nullptr;
    void (*read)(Record& record, const Json& object, JsonReader& reader) = nullptr;
    Nested* (*find)(Record& record, std::string_view fieldName) = nullptr;
};

template <class Record, class... Entries> class JsonFieldList {
public:
    constexpr explicit JsonFieldList(std::string_view typeName, Entries... fields)
        : name(typeName), entries(fields...) {}

    // The record's type name, used in messages and as its remote-configuration key.
    constexpr std::string_view Name() const { return name; }

    template <class Visit> constexpr void ForEach(Visit&& visit) const {
        std::apply([&](const auto&... entry) { (visit(entry), ...); }, entries);
    }
    // Visits entries in order until `visit` returns true; returns whether one did.
    template <class Visit> constexpr bool FindIf(Visit&& visit) const {
        return std::apply([&](const auto&... entry) { return (visit(entry) || ...); }, entries);
    }

private:
    std::string_view name;
    std::tuple<Entries...> entries;
};

template <class Record, class... Entries>
constexpr JsonFieldList<Record, Entries...> JsonFields(std::string_view typeName, Entries... entries) {
    return JsonFieldList<Record, Entries...>(typeName, entries...);
}

template <class T>
concept JsonRecordType = requires {
    T::Fields().Name();
};

namespace json_detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T> struct IsCustomKeys : std::false_type {};
template <class R, class N> struct IsCustomKeys<CustomKeys<R, N>> : std::true_type {};

template <class T> struct IsField : std::false_type {};
template <class O, class M, class C> struct IsField<JsonField<O, M, C>> : std::true_type {};

} // namespace json_detail

} // namespace engine
