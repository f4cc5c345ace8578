/*
 * Checks the list and substring helpers of Utilities against small hand-made inputs, comparing
 * both the returned value and what is left in the list. Larger sets of inputs sit in tables whose
 * rows are traced by input, so a failure names its row. Where the error text matters, the call
 * stands in a try block and a recorded failure marks the path on which nothing was thrown. The
 * last test needs a live scene, because its list holds handles to objects that can be destroyed.
 */
#include "game/core/utilities/Utilities.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "tests/game/support/GameTest.h"

namespace {

TEST(UtilitiesLists, PopRemovesAtTheIndex) {
    std::vector<std::string> list{"a", "b", "c"};
    EXPECT_EQ(Utilities::Pop(list, 1), "b");
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));

    // Rejected input leaves the list as it was.
    EXPECT_THROW((void)Utilities::Pop(list, 2), std::out_of_range);
    EXPECT_THROW((void)Utilities::Pop(list, -1), std::out_of_range);
    EXPECT_EQ(list, (std::vector<std::string>{"a", "c"}));

    std::vector<std::string> empty;
    // EXPECT_THROW would check the type only; catching the error by hand lets its text be compared
    // as well.
    try {
        (void)Utilities::Pop(empty, 0);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "List is either null or has length of 0.");
    }
}

TEST(UtilitiesLists, IndexOfFirstMatch) {
    const std::vector<int> list{4, 7, 9, 7};
    EXPECT_EQ(Utilities::IndexOf(list, [](int v) { return v == 7; }), 1);
    EXPECT_EQ(Utilities::IndexOf(list, [](int v) { return v > 100; }), -1);
    EXPECT_EQ(Utilities::IndexOf(std::vector<int>{}, [](int) { return true; }), -1);
    // A default-made std::function holds no callable. It has to be refused by name before the
    // search, since calling it would throw std::bad_function_call instead.
    try {
        (void)Utilities::IndexOf(list, std::function<bool(int)>());
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("predicate"), std::string::npos);
    }
}

TEST(UtilitiesLists, RearrangeSpreadsEqualKeys) {
    struct Case {
        std::vector<std::string> input; // key = the first letter
        bool backward;
        std::vector<std::string> expected;
    };
    // The first two rows fit an exchange of a repeated key with the next different one: in A1 A2
    // B1 B2, A2 repeats A and changes places with B1, giving A1 B1 A2 B2. With backward set, the
    // pass from the end turns A1 B1 A3 A2 into A1 A3 B1 A2, so the repeat moves to the front.
    const Case cases[] = {
        {{"A1", "A2", "B1", "B2"}, false, {"A1", "B1", "A2", "B2"}},
        {{"A1", "A2", "A3", "B1"}, false, {"A1", "B1", "A3", "A2"}}, // forward pass runs out
        {{"A1", "A2", "A3", "B1"}, true, {"A1", "A3", "B1", "A2"}},  // backward pass stops at the front
        {{"A1", "A2", "A3", "B1", "B2", "B3"}, false, {"A1", "B1", "A3", "B2", "A2", "B3"}},
        {{"A1", "A2"}, true, {"A1", "A2"}}, // fewer than three: unchanged
        {{"A1", "B1", "C1"}, true, {"A1", "B1", "C1"}},
        {{"A1", "A2", "A3"}, true, {"A1", "A2", "A3"}},
        {{}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.input) + (c.backward ? " backward" : ""));
        std::vector<std::string> list = c.input;
        Utilities::RearrangeToMinimizeConsecutiveEqualNeighbors(
            list, [](const std::string& s) { return s.front(); }, c.backward);
        EXPECT_EQ(list, c.expected);
    }
}

TEST(UtilitiesLists, IndexOfNthCountsOverlappingHits) {
    struct Case {
        const char* str;
        const char* value;
        int nth;
        int expected;
    };
    // A search has to resume one character after the last hit: in "aaa", "aa" is found at 0 and 1,
    // and skipping the whole match would miss the second. An empty value matches at each position
    // including the end, so "ab" has hits 0, 1 and 2, and a fourth does not exist.
    const Case cases[] = {
        {"aaa", "aa", 0, 0}, {"aaa", "aa", 1, 1}, {"aaa", "aa", 2, -1}, {"abcabc", "bc", 1, 4},
        {"abc", "x", 0, -1}, {"ab", "", 2, 2},    {"ab", "", 3, -1},    {"", "a", 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.str) + " / " + c.value);
        EXPECT_EQ(Utilities::IndexOfNth(c.str, c.value, c.nth), c.expected);
    }
    try {
        (void)Utilities::IndexOfNth("abc", "a", -1);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Can not find a negative index of substring in string. Must start with 0");
    }
}

class UtilitiesSceneListTest : public GameTest {};

TEST_F(UtilitiesSceneListTest, RemoveIfExistsMatchesTheSameObjectAndDestroyedAsMissing) {
    engine::SceneObject& a = TestScene().CreateObject("A");
    engine::SceneObject& b = TestScene().CreateObject("B");
    engine::SceneObject& gone = TestScene().CreateObject("Gone");
    // The object a is listed twice so that removing one entry can be told from removing all of
    // them.
    std::vector<engine::Handle<engine::SceneObject>> list{a, gone, b, a};

    EXPECT_TRUE(Utilities::RemoveIfExists(list, engine::Handle<engine::SceneObject>(a)));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Get(), &gone);
    EXPECT_EQ(list[2].Get(), &a); // only the first is removed

    // While gone is still alive, an empty handle equals none of the entries, so nothing is
    // removed.
    EXPECT_FALSE(Utilities::RemoveIfExists(list, engine::Handle<engine::SceneObject>()));
    gone.Destroy();
    // After the destroyed object is gone, its handle counts as equal to an empty one, and the next
    // call removes that entry.
    Step(1);
    EXPECT_TRUE(Utilities::RemoveIfExists(list, engine::Handle<engine::SceneObject>()));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Get(), &b);
    EXPECT_FALSE(Utilities::RemoveIfExists(list, engine::Handle<engine::SceneObject>()));
}

} // namespace
