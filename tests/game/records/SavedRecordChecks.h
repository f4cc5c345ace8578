#pragma once

// Checks shared by the saved-record tests: every key of a record is checked by walking the
// JSON tree of a fully filled record, so a field added later is covered without a new test.

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/JsonSerializer.h"

namespace saved_record_checks {

using engine::Json;

// Every member reached through objects only, parents before their members. Arrays are not
// entered: their elements start from their type's defaults, which the element's own checks cover.
inline void CollectMemberPaths(const Json& tree, const Json::json_pointer& at,
                               std::vector<Json::json_pointer>& out) {
    if (!tree.is_object()) return;
    for (const auto& [key, value] : tree.items()) {
        Json::json_pointer path = at / key;
        out.push_back(path);
        CollectMemberPaths(value, path, out);
    }
}

inline std::vector<Json::json_pointer> MemberPaths(const Json& tree) {
    std::vector<Json::json_pointer> paths;
    CollectMemberPaths(tree, Json::json_pointer(), paths);
    return paths;
}

// "/speedups/speedup_1_amount" as the reader names it: "speedups.speedup_1_amount".
inline std::string DottedPath(const Json::json_pointer& path) {
    std::string text = path.to_string().substr(1);
    for (char& c : text)
        if (c == '/') c = '.';
    return text;
}

// A value of another JSON type than `value`, never null (null keeps a value by rule).
inline Json WrongTypeFor(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
    case Json::value_t::null:
        return 7;
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "7";
    case Json::value_t::array:
        return Json::object({{"item", 1}});
    default:
        return Json::array({1, 2});
    }
}

// Reads the dumped tree into a new record, as a load from the preferences store does.
template <class T> T ReadIntoNewRecord(const Json& tree, engine::JsonProblems& problems) {
    engine::Result<T> read = engine::FromJsonText<T>(tree.dump(), &problems);
    EXPECT_TRUE(read.Ok());
    return read ? std::move(read).Value() : T{};
}

// The fixture really fills the record: every value differs from a new record's and no list
// is empty, so the round trip exercises every field.
template <class T> void ExpectFilledEverywhere(const T& filled) {
    const Json filledTree = engine::ToJson(filled);
    const Json newTree = engine::ToJson(T{});
    for (const Json::json_pointer& path : MemberPaths(filledTree)) {
        SCOPED_TRACE(path.to_string());
        const Json& value = filledTree.at(path);
        if (value.is_object()) continue;
        EXPECT_NE(value, newTree.at(path));
        if (value.is_array()) {
            EXPECT_FALSE(value.empty());
        }
    }
}

template <class T> void ExpectRoundTrip(const T& filled) {
    const std::string text = engine::ToJsonText(filled);
    engine::JsonProblems problems;
    engine::Result<T> read = engine::FromJsonText<T>(text, &problems);
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(read.Value(), filled);
    EXPECT_EQ(engine::ToJsonText(read.Value()), text);
}

// Drops one key at a time from the filled text: that value comes back as a new record has it
// and every other value is read as stored.
template <class T> void ExpectMissingKeysKeepNewValues(const T& filled) {
    const Json filledTree = engine::ToJson(filled);
    const Json newTree = engine::ToJson(T{});
    for (const Json::json_pointer& path : MemberPaths(filledTree)) {
        SCOPED_TRACE(path.to_string());
        Json stored = filledTree;
        stored.at(path.parent_pointer()).erase(path.back());
        Json expected = filledTree;
        expected.at(path) = newTree.at(path);

        engine::JsonProblems problems;
        const T read = ReadIntoNewRecord<T>(stored, problems);
        EXPECT_EQ(engine::ToJson(read), expected);
        EXPECT_TRUE(problems.empty());
    }
    engine::JsonProblems problems;
    EXPECT_EQ(ReadIntoNewRecord<T>(Json::object(), problems), T{});
}

// Puts a value of the wrong type at one key at a time: that value comes back as a new record
// has it, the reader names the key, and every other value is read as stored.
template <class T> void ExpectWrongTypesKeepNewValues(const T& filled) {
    const Json filledTree = engine::ToJson(filled);
    const Json newTree = engine::ToJson(T{});
    for (const Json::json_pointer& path : MemberPaths(filledTree)) {
        SCOPED_TRACE(path.to_string());
        Json stored = filledTree;
        stored.at(path) = WrongTypeFor(filledTree.at(path));
        Json expected = filledTree;
        expected.at(path) = newTree.at(path);

        engine::JsonProblems problems;
        const T read = ReadIntoNewRecord<T>(stored, problems);
        EXPECT_EQ(engine::ToJson(read), expected);
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].path, DottedPath(path));
    }
}

// Keys no field names, at every level of objects, are skipped without a problem.
template <class T> void ExpectUnknownKeysIgnored(const T& filled) {
    const Json filledTree = engine::ToJson(filled);
    Json stored = Json::object({{"unknownLeadingKey", Json::array({1, "two"})}});
    for (const auto& [key, value] : filledTree.items())
        stored[key] = value;
    stored["unknownKey"] = Json::object({{"nested", true}});
    for (const Json::json_pointer& path : MemberPaths(filledTree))
        if (stored.at(path).is_object()) stored.at(path)["unknownKey"] = "ignored";

    engine::JsonProblems problems;
    EXPECT_EQ(ReadIntoNewRecord<T>(stored, problems), filled);
    EXPECT_TRUE(problems.empty());
}

} // namespace saved_record_checks

// The same checks for every saved record type T. A test file specialises SavedRecordCase<T>
// with the record's new-record text and a fully filled record, then instantiates the suite:
//   template <> struct SavedRecordCase<ShopData> {
//       static constexpr std::string_view NewText = R"({"everything_offer_data":...})";
//       static ShopData Filled();
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Shop, SavedRecord, ::testing::Types<ShopData>);
template <class T> struct SavedRecordCase;

template <class T> class SavedRecord : public ::testing::Test {};
TYPED_TEST_SUITE_P(SavedRecord);

TYPED_TEST_P(SavedRecord, NewRecordWritesItsDefaultsInFieldOrder) {
    EXPECT_EQ(engine::ToJsonText(TypeParam{}), SavedRecordCase<TypeParam>::NewText);
}

TYPED_TEST_P(SavedRecord, FixtureFillsEveryField) {
    saved_record_checks::ExpectFilledEverywhere(SavedRecordCase<TypeParam>::Filled());
}

TYPED_TEST_P(SavedRecord, FilledRecordRoundTripsUnchanged) {
    saved_record_checks::ExpectRoundTrip(SavedRecordCase<TypeParam>::Filled());
}

TYPED_TEST_P(SavedRecord, MissingKeyKeepsNewRecordValue) {
    saved_record_checks::ExpectMissingKeysKeepNewValues(SavedRecordCase<TypeParam>::Filled());
}

TYPED_TEST_P(SavedRecord, WrongTypeKeepsNewRecordValueAndIsReported) {
    saved_record_checks::ExpectWrongTypesKeepNewValues(SavedRecordCase<TypeParam>::Filled());
}

TYPED_TEST_P(SavedRecord, UnknownKeysAreIgnored) {
    saved_record_checks::ExpectUnknownKeysIgnored(SavedRecordCase<TypeParam>::Filled());
}

REGISTER_TYPED_TEST_SUITE_P(SavedRecord, NewRecordWritesItsDefaultsInFieldOrder, FixtureFillsEveryField,
                            FilledRecordRoundTripsUnchanged, MissingKeyKeepsNewRecordValue,
                            WrongTypeKeepsNewRecordValueAndIsReported, UnknownKeysAreIgnored);
