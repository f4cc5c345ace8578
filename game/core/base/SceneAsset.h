#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Result.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonReader.h"
#include "game/core/base/AuthoredJson.h"

// An authored asset of scene values (a JSON object of groups under assets/) and the one way its
// values reach the game. A component's authored fields have one field list,
//
//     static constexpr auto Fields() {
//         return engine::JsonFields<GameManager>(
//             "GameManager", engine::Field("bossGoldEarnInterval", &GameManager::bossGoldEarnInterval));
//     }
//
// and the scene builder applies the group named like the list onto the component (Apply). The
// builder's own values (the pages to make, the texts of the widgets it makes) are records with a
// field list, read from their group (Read). A key the group lacks keeps the current value; a
// value of the wrong shape keeps it too and is kept as a problem named by its path
// ("GameManager.bossGoldEarnInterval: not [x, y]") until the builder asks (Ok, ErrorMessage).
// Check<T>() checks a component's group without a component, so that an asset can be checked
// before its scene is built.
class SceneAsset {
public:
    // `label` names the values in messages: "<label> <asset name>: <path>: <problem>".
    static engine::Result<SceneAsset> Load(std::string_view assetName, std::string_view label);
    // A JSON value that is not an object is a problem ("not an object").
    SceneAsset(std::string assetName, std::string label, engine::Json json);

    const std::string& AssetName() const { return assetName; }

    // Onto a component (or record) from the group named like its field list.
    template <engine::JsonRecordType T> void Apply(T& target) { Apply(T::Fields().Name(), target); }
    // Onto any value the engine's JSON reads, from `group`.
    template <class T> void Apply(std::string_view group, T& target) { ReadGroup(group, target); }
    // Onto a builder record whose fields are whole groups of the asset.
    template <engine::JsonRecordType R> void ApplyWhole(R& record);
    // The group of T's field list, checked against it without a T.
    template <engine::JsonRecordType T> void Check();
    // The value in `group` of one field of T's list; `fallback` when the group lacks it.
    template <engine::JsonRecordType T, class Member> Member FieldValue(Member T::*member, Member fallback);

    // A problem found by a builder's own rule.
    void Problem(std::string path, std::string message);
    bool Ok() const { return problems.empty(); }
    // The first problem, with the label and the asset named; empty when there is none.
    std::string ErrorMessage() const;

    // For the reader: T's fields read from a group each into a fresh value of its type, and a
    // value read through a field's own converter.
    template <class T> struct FieldsCheck {};
    template <class Member, class Converter> struct Converted {
        Member value{};
        Converter converter;
    };

private:
    template <class Value> void ReadGroup(std::string_view group, Value& value);

    std::string assetName;
    std::string label;
    engine::Json json;
    engine::JsonProblems problems;
};

template <class Member, class Converter>
struct engine::JsonConverter<SceneAsset::Converted<Member, Converter>> {
    static Json Write(const SceneAsset::Converted<Member, Converter>& field) {
        return field.converter.Write(field.value);
    }
    static void Read(const Json& json, SceneAsset::Converted<Member, Converter>& field, JsonReader& reader) {
        field.converter.Read(json, field.value, reader);
    }
};

template <class T> struct engine::JsonConverter<SceneAsset::FieldsCheck<T>> {
    static Json Write(const SceneAsset::FieldsCheck<T>& /*check*/) { return Json::object(); }
    static void Read(const Json& group, SceneAsset::FieldsCheck<T>& /*check*/, JsonReader& reader) {
        if (group.is_null()) return;
        if (!group.is_object()) {
            reader.Problem(Str("expected object, got ", JsonTypeName(group)));
            return;
        }
        T::Fields().ForEach([&](const auto& entry) {
            using Entry = std::remove_cvref_t<decltype(entry)>;
            if constexpr (json_detail::IsField<Entry>::value) {
                using Member = std::remove_cvref_t<decltype(std::declval<T&>().*(entry.member))>;
                using Converter = std::remove_cvref_t<decltype(entry.converter)>;
                if constexpr (std::is_same_v<Converter, DefaultJsonConversion>) {
                    Member scratch{};
                    reader.ReadKey(group, entry.name, scratch);
                } else {
                    SceneAsset::Converted<Member, Converter> scratch{{}, entry.converter};
                    reader.ReadKey(group, entry.name, scratch);
                }
            }
        });
    }
};

template <class Value> void SceneAsset::ReadGroup(std::string_view group, Value& value) {
    if (!json.is_object()) return; // already a problem
    engine::JsonReader reader;
    reader.ReadKey(json, group, value);
    engine::JsonProblems found = reader.TakeProblems();
    problems.insert(problems.end(), std::make_move_iterator(found.begin()),
                    std::make_move_iterator(found.end()));
}

template <engine::JsonRecordType R> void SceneAsset::ApplyWhole(R& record) {
    if (!json.is_object()) return; // already a problem
    engine::JsonReader reader;
    reader.Read(json, record);
    engine::JsonProblems found = reader.TakeProblems();
    problems.insert(problems.end(), std::make_move_iterator(found.begin()),
                    std::make_move_iterator(found.end()));
}

template <engine::JsonRecordType T, class Member>
Member SceneAsset::FieldValue(Member T::*member, Member fallback) {
    Member value = std::move(fallback);
    if (!json.is_object() || !json.contains(T::Fields().Name())) return value;
    const engine::Json& group = json[std::string(T::Fields().Name())];
    T::Fields().ForEach([&](const auto& entry) {
        using Entry = std::remove_cvref_t<decltype(entry)>;
        if constexpr (engine::json_detail::IsField<Entry>::value &&
                      std::is_same_v<decltype(entry.member), Member T::*>) {
            if (entry.member != member || !group.is_object()) return;
            engine::JsonReader reader;
            reader.ReadKey(group, entry.name, value);
            for (engine::JsonProblem& problem : reader.TakeProblems()) {
                problem.path = engine::Str(T::Fields().Name(), ".", problem.path);
                problems.push_back(std::move(problem));
            }
        }
    });
    return value;
}

template <engine::JsonRecordType T> void SceneAsset::Check() {
    FieldsCheck<T> check;
    ReadGroup(T::Fields().Name(), check);
}
