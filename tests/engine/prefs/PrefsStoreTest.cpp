/*
 * Runs one set of parameterised cases against each store in Kinds, so the in-memory store and the
 * SQLite store are held to the same PrefsStore contract. For each case SetUp builds a new store
 * through the kind's factory, with the fixture's own TempDir, before the body runs. The cases
 * cover missing keys, exact round trips, the single type a key holds, byte-exact keys and
 * deletion. The instantiation at the end crosses them with the kinds: five cases by two stores
 * give ten tests.
 */
#include "engine/prefs/PrefsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The same behaviour is required of every store; each case runs against all of them.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const TempDir&)> make;
};

const StoreKind Kinds[] = {
    {"Memory",
     [](const TempDir&) -> std::unique_ptr<PrefsStore> { return std::make_unique<MemoryPrefsStore>(); }},
    {"Sqlite",
     [](const TempDir& dir) -> std::unique_ptr<PrefsStore> {
         // ADD_FAILURE does not stop the run; the null returned next does, through the assertion
         // in SetUp.
         auto opened = SqlitePrefsStore::Open(dir / "prefs.db");
         if (!opened) ADD_FAILURE() << opened.ErrorMessage();
         return opened ? std::move(opened).Value() : nullptr;
     }},
};

class PrefsStoreContract : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body, so the cases may use store without
        // a null check.
        store = GetParam().make(dir);
        ASSERT_NE(store, nullptr);
    }
    // Declared before store and so destroyed after it: the store closes its file while the
    // directory object still exists.
    TempDir dir;
    std::unique_ptr<PrefsStore> store;
};

} // namespace

TEST_P(PrefsStoreContract, MissingKeyReadsAsNothingAndFallsBack) {
    EXPECT_FALSE(store->HasKey("game_data"));
    EXPECT_EQ(store->GetString("game_data"), std::nullopt);
    EXPECT_EQ(store->GetInt("game_data"), std::nullopt);
    EXPECT_EQ(store->GetFloat("game_data"), std::nullopt);
    EXPECT_EQ(store->GetStringOr("game_data", "none"), "none");
    EXPECT_EQ(store->GetIntOr("game_data", -4), -4);
    EXPECT_EQ(store->GetFloatOr("game_data", 2.5f), 2.5f);
}

TEST_P(PrefsStoreContract, ValuesReadBackExactly) {
    // The nul case passes its length of 10, since a plain literal would end at the nul and test
    // just "nul".
    const std::string strings[] = {"",
                                   "plain",
                                   "{\"coinsAmount\":500,\"username\":\"YOU\"}",
                                   "caf\xc3\xa9 \xe2\x9c\x93",
                                   std::string("nul\0inside", 10),
                                   std::string(100000, 'x')};
    for (const std::string& value : strings) {
        SCOPED_TRACE(value.substr(0, 40));
        ASSERT_TRUE(store->SetString("s", value));
        EXPECT_EQ(store->GetString("s"), value);
    }
    for (int value : {0, 1, -1, 500, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(store->SetInt("i", value));
        EXPECT_EQ(store->GetInt("i"), value);
    }
    // These are compared with exact equality, so a store that keeps a wider number must narrow it
    // back to the same float.
    for (float value : {0.0f, 0.1f, -2.75f, 1e30f, -1e-30f, 16777217.0f}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(store->SetFloat("f", value));
        EXPECT_EQ(store->GetFloat("f"), value);
    }
    // -0.0f compares equal to 0.0f, so a lost sign shows up through signbit alone.
    ASSERT_TRUE(store->SetFloat("f", -0.0f));
    EXPECT_TRUE(std::signbit(store->GetFloat("f").value()));
}

TEST_P(PrefsStoreContract, KeyHoldsOneValueOfOneType) {
    ASSERT_TRUE(store->SetInt("current_base_filled_loot", 7));
    EXPECT_TRUE(store->HasKey("current_base_filled_loot"));
    EXPECT_EQ(store->GetString("current_base_filled_loot"), std::nullopt);
    EXPECT_EQ(store->GetFloat("current_base_filled_loot"), std::nullopt);

    // A set replaces the old value and its type. The text "7" would parse as a number, yet GetInt
    // must give nothing: no getter converts.
    ASSERT_TRUE(store->SetString("current_base_filled_loot", "7"));
    EXPECT_EQ(store->GetInt("current_base_filled_loot"), std::nullopt);
    EXPECT_EQ(store->GetString("current_base_filled_loot"), "7");

    ASSERT_TRUE(store->SetFloat("current_base_filled_loot", 7.5f));
    EXPECT_EQ(store->GetString("current_base_filled_loot"), std::nullopt);
    EXPECT_EQ(store->GetFloat("current_base_filled_loot"), 7.5f);
}

TEST_P(PrefsStoreContract, KeysAreExactBytesAndNeverSql) {
    const std::string keys[] = {"a",
                                "A",
                                "a ",
                                "",
                                "'; DROP TABLE prefs; --",
                                "?1",
                                "version_cache_data0.1.0",
                                std::string("k\0z", 3)};
    // Each key gets its own number, so merged keys show up on reading. If "A" were folded into
    // "a", "a" would read 1 instead of 0.
    int n = 0;
    for (const std::string& key : keys)
        ASSERT_TRUE(store->SetInt(key, n++));
    n = 0;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetInt(key), n++);
    }
    // "k" is what is left of the three-byte key "k\0z" when it is cut at its nul.
    EXPECT_FALSE(store->HasKey("k"));
}

TEST_P(PrefsStoreContract, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEmpties) {
    ASSERT_TRUE(store->SetString("game_data", "{}"));
    ASSERT_TRUE(store->SetString("quality_data", "{\"CurrentChosenQualityTierIndex\":2}"));
    ASSERT_TRUE(store->SetInt("current_base_filled_loot", 3));

    ASSERT_TRUE(store->DeleteKey("game_data"));
    EXPECT_FALSE(store->HasKey("game_data"));
    EXPECT_EQ(store->GetString("quality_data"), "{\"CurrentChosenQualityTierIndex\":2}");
    ASSERT_TRUE(store->DeleteKey("game_data")); // already gone: still fine

    ASSERT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("quality_data"));
    EXPECT_FALSE(store->HasKey("current_base_filled_loot"));
    ASSERT_TRUE(store->SetInt("current_base_filled_loot", 4)); // usable afterwards
    EXPECT_EQ(store->GetInt("current_base_filled_loot"), 4);
    EXPECT_TRUE(store->Save());
}

// The last argument puts the kind's name into the test name in place of an index, so the names in
// Kinds must be unique and valid in a gtest name.
INSTANTIATE_TEST_SUITE_P(Stores, PrefsStoreContract, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<StoreKind>& param) { return param.param.name; });
