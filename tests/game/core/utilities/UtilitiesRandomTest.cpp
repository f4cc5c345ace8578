/*
 * Checks the random helpers of Utilities and CollectionExt with fixed seeds. Values are drawn from
 * separate generators: the engine's global one, Utilities::rng and CollectionExt::random. Besides
 * the range and spread of results, the tests check which generator a call advances, by comparing
 * the next value before and after it. Errors for empty input, missing selectors and exhausted
 * choices are compared by their text.
 */
#include "game/core/utilities/Utilities.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "tests/game/support/GameTest.h"

namespace {

using Quadrelin::Core::Runtime::CollectionExt;

// Seeds the generators so that each test sees the same draws on every run.
class UtilitiesRandomTest : public GameTest {
protected:
    // The generators keep separate state, so each needs its own seed. Runs before each test body,
    // which keeps one test's draws from shifting another's.
    UtilitiesRandomTest() {
        engine::Random::InitState(2024);
        Utilities::rng.Seed(7);
        CollectionExt::random.Seed(11);
    }
};

// The next value of a copy, to check whether a call drew from a generator.
float PeekNext(const engine::RandomGenerator& generator) {
    // Drawing from the copy leaves the original where it was. Two equal peeks around a call
    // therefore show that the call did not advance the sequence.
    engine::RandomGenerator copy = generator;
    return copy.Value();
}

TEST_F(UtilitiesRandomTest, RandomSignIsMinusOrPlusOne) {
    std::set<float> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(Utilities::RandomSign());
    // Comparing the whole set shows that both signs occur and that nothing else, such as 0, ever
    // came out.
    EXPECT_EQ(seen, (std::set<float>{-1.0f, 1.0f}));
}

TEST_F(UtilitiesRandomTest, RandomExceptSkipsTheExcludedValues) {
    for (int i = 0; i < 200; ++i) {
        // The upper limit is exclusive: 0 to 2 offers 0 and 1, and with 0 excluded only 1 remains.
        EXPECT_EQ(Utilities::RandomExcept(0, 2, 0), 1);
        EXPECT_NE(Utilities::RandomExcept(0, 10, 3), 3);
        // Out of 0 to 4, the excluded 0, 1 and 3 leave 2 and 4.
        const int value = Utilities::RandomExceptList(0, 5, std::array{0, 1, 3});
        EXPECT_TRUE(value == 2 || value == 4) << value;
    }
}

TEST_F(UtilitiesRandomTest, RandomExceptGivesUpWhenOnlyExcludedValuesRemain) {
    const char* message =
        "The number of iterations for finding non-matching random integer for list exceeded 1000";
    struct Case {
        const char* name;
        std::function<int()> draw;
    };
    // No row leaves a value to find, so an unlimited retry would hang. In the empty range 4 to 4
    // the draw still yields 4, which is excluded. The list row names its values out of order, so
    // the order of exclusions must not matter.
    const Case cases[] = {
        {"single value", [] { return Utilities::RandomExcept(0, 1, 0); }},
        {"empty range", [] { return Utilities::RandomExcept(4, 4, 4); }},
        {"list",
         [] {
             return Utilities::RandomExceptList(0, 2, std::array{1, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)c.draw();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST_F(UtilitiesRandomTest, ChooseRandomObjectPicksAMember) {
    const std::vector<std::string> names{"a", "b", "c"};
    const std::array<int, 2> numbers{4, 9};
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        seen.insert(Utilities::ChooseRandomObject(names));
        const int number = Utilities::ChooseRandomObject(numbers);
        EXPECT_TRUE(number == 4 || number == 9);
    }
    // With 100 draws from three names, a name that never came up would point to a wrong index
    // range.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(UtilitiesRandomTest, ChooseRandomObjectRefusesAnEmptyList) {
    const std::vector<int> empty;
    // Form 0 draws from the running generator and form 1 from a given seed; both have to refuse
    // with the same text.
    for (int form = 0; form < 2; ++form) {
        SCOPED_TRACE(form);
        try {
            (void)(form == 0 ? Utilities::ChooseRandomObject(empty)
                             : Utilities::ChooseRandomObject(empty, 5));
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(),
                         "Argument list to choose random element from can't be empty (Count == 0).");
        }
    }
}

TEST_F(UtilitiesRandomTest, SeededChooseIsReproducibleAndLeavesTheEngineSequenceAlone) {
    std::vector<int> list(50);
    for (int i = 0; i < 50; ++i)
        list[static_cast<std::size_t>(i)] = i;

    // Records two successive values for seed 99. The sequence is then replayed with a seeded
    // choice between them; had that choice drawn from or reseeded the engine's generator, the
    // following value would differ from second.
    engine::Random::InitState(99);
    const float first = engine::Random::Value();
    const float second = engine::Random::Value();

    engine::Random::InitState(99);
    EXPECT_EQ(engine::Random::Value(), first);
    const int pick = Utilities::ChooseRandomObject(list, 1234);
    EXPECT_EQ(engine::Random::Value(), second);
    // The same list and seed give the same element on each call, however often it was called
    // before.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Utilities::ChooseRandomObject(list, 1234), pick);

    std::set<int> picks;
    for (int seed = 0; seed < 20; ++seed)
        picks.insert(Utilities::ChooseRandomObject(list, seed));
    // Guards against a seed that is ignored: twenty seeds over fifty elements must give more than
    // five different picks.
    EXPECT_GT(picks.size(), 5u);
}

TEST_F(UtilitiesRandomTest, ChooseRandomElementsTakesAShuffledPrefix) {
    const std::vector<int> list{1, 2, 3, 4, 5};
    struct Case {
        int amount;
        std::size_t size;
    };
    // The amount is held to the size of the list and to zero: 9 gives all five elements, and -2
    // gives none.
    for (const Case c : {Case{3, 3}, Case{5, 5}, Case{9, 5}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE(c.amount);
        const std::vector<int> chosen = Utilities::ChooseRandomElements(list, c.amount);
        EXPECT_EQ(chosen.size(), c.size);
        // The source values differ from each other, so a smaller set would mean that one element
        // was taken twice.
        const std::set<int> distinct(chosen.begin(), chosen.end());
        EXPECT_EQ(distinct.size(), chosen.size());
        for (int value : chosen)
            EXPECT_TRUE(value >= 1 && value <= 5);
    }
    std::set<int> heads;
    for (int i = 0; i < 100; ++i)
        heads.insert(Utilities::ChooseRandomElements(list, 1).front());
    // A prefix taken without shuffling would yield the same head each time, leaving one entry here
    // instead of five.
    EXPECT_EQ(heads.size(), 5u);
}

// Passes the fraction in place of a random draw, so the exact boundaries can be hit without
// seeding.
TEST(UtilitiesWeighted, TargetsAtTheBoundaries) {
    const std::vector<char> items{'a', 'b', 'c'};
    const auto weight = [](char item) { return item == 'a' ? 1.0 : item == 'b' ? 0.0 : 3.0; };
    struct Case {
        double fraction; // target = 4 x fraction
        char expected;
    };
    // The running weight sums are 1, 1 and 4. A fraction of 0.25 gives target 1, which a still
    // covers; 0.2500001 goes just past it to c. The zero weight of b adds nothing to the sum, so
    // no target falls on it.
    const Case cases[] = {{0.0, 'a'},       {0.1, 'a'}, {0.25, 'a'},
                          {0.2500001, 'c'}, {0.5, 'c'}, {0.9999999, 'c'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(Utilities::WeightedChoiceAt(items, weight, c.fraction), c.expected);
    }
    // A zero weight at the head is taken only for a draw of exactly 0.
    const auto headless = [](char item) { return item == 'a' ? 0.0 : 1.0; };
    EXPECT_EQ(Utilities::WeightedChoiceAt(items, headless, 0.0), 'a');
    // The sums are 0, 1 and 2, so the target 0.02 passes a and is covered by b.
    EXPECT_EQ(Utilities::WeightedChoiceAt(items, headless, 0.01), 'b');
}

TEST_F(UtilitiesRandomTest, WeightedRandomFollowsTheWeights) {
    const std::vector<char> items{'a', 'b', 'c'};
    const auto weight = [](char item) { return item == 'a' ? 1.0 : item == 'b' ? 0.0 : 3.0; };
    const float engineNext = PeekNext(engine::Random::Generator());
    int a = 0;
    int c = 0;
    for (int i = 0; i < 4000; ++i) {
        const char pick = Utilities::WeightedRandom(items, weight);
        // Stops at once, because the next line would count a b as c.
        ASSERT_NE(pick, 'b');
        (pick == 'a' ? a : c)++;
    }
    // One part in four of 4000 draws is 1000. The standard deviation is about 27, so a margin of
    // 150 leaves ample room for chance.
    EXPECT_NEAR(a, 1000, 150);
    EXPECT_NEAR(c, 3000, 150);
    // Drawn from Utilities::rng only.
    EXPECT_EQ(PeekNext(engine::Random::Generator()), engineNext);
}

TEST(UtilitiesWeighted, EmptySourceAndMissingSelector) {
    const std::vector<int> empty;
    try {
        (void)Utilities::WeightedRandom(empty, [](int) { return 1.0; });
        ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "The source sequence is empty.");
    }
    // The list is not empty, so the error can only come from the missing selector.
    const std::vector<int> items{1};
    try {
        (void)Utilities::WeightedRandom(items, std::function<double(int)>());
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("weightSelector"), std::string::npos);
    }
}

TEST_F(UtilitiesRandomTest, PoolRandomElementsDrawsWithRepetitionFromCollectionExt) {
    const std::vector<int> list{5, 7};
    const float engineNext = PeekNext(engine::Random::Generator());
    const float collectionNext = PeekNext(CollectionExt::random);

    // Three elements from a list of two can only be had with repetition.
    const std::vector<int> pooled = Utilities::PoolRandomElements(list, 3);
    ASSERT_EQ(pooled.size(), 3u);
    for (int value : pooled)
        EXPECT_TRUE(value == 5 || value == 7) << value;
    EXPECT_EQ(PeekNext(engine::Random::Generator()), engineNext);
    // A changed next value shows that the draws came from this generator, while the engine's
    // stayed put.
    EXPECT_NE(PeekNext(CollectionExt::random), collectionNext);

    EXPECT_TRUE(Utilities::PoolRandomElements(list, 0).empty());
    EXPECT_TRUE(Utilities::PoolRandomElements(list, -1).empty());
    EXPECT_EQ(list, (std::vector<int>{5, 7}));
    // An empty source does not shorten the result: the requested number of elements is filled with
    // default values.
    EXPECT_EQ(Utilities::PoolRandomElements(std::vector<int>{}, 2), (std::vector<int>{0, 0}));

    // Many draws reach both values.
    const std::vector<int> many = Utilities::PoolRandomElements(list, 50);
    EXPECT_EQ(std::set<int>(many.begin(), many.end()).size(), 2u);
}

TEST_F(UtilitiesRandomTest, CollectionExtGivesTheDefaultForEmptyListsWithoutDrawing) {
    struct Record {
        int a = 3;
        float b = 1.5f;
    };
    // Compared again after the empty lists, since using up a draw there would shift later results.
    const float before = PeekNext(CollectionExt::random);
    EXPECT_EQ(CollectionExt::GetRandom(std::vector<int>{}), 0);
    EXPECT_EQ(CollectionExt::GetRandom(std::vector<std::string>{}), "");
    EXPECT_EQ(CollectionExt::GetRandom(std::vector<const int*>{}), nullptr);
    EXPECT_EQ(CollectionExt::GetRandom(std::vector<Record>{}).a, 3); // a default-made record
    EXPECT_EQ(PeekNext(CollectionExt::random), before);

    const std::array<int, 3> array{1, 2, 3};
    for (int i = 0; i < 30; ++i) {
        const int value = CollectionExt::GetRandom(array);
        EXPECT_TRUE(value >= 1 && value <= 3);
    }
}

TEST_F(UtilitiesRandomTest, PopRandomRemovesTheElementItReturns) {
    std::vector<int> list{1, 2, 3, 4};
    // A multiset keeps repeats, so an element returned twice would show up in the final
    // comparison.
    std::multiset<int> popped;
    while (!list.empty()) {
        const std::size_t before = list.size();
        const int value = Utilities::PopRandom(list);
        EXPECT_EQ(list.size(), before - 1);
        // The values differ from each other, so a count of zero proves that the returned element
        // itself was removed, not a neighbour.
        EXPECT_EQ(std::count(list.begin(), list.end(), value), 0);
        popped.insert(value);
    }
    EXPECT_EQ(popped, (std::multiset<int>{1, 2, 3, 4}));
    // The loop has emptied the list, and a further call must be refused before an index is drawn.
    try {
        (void)Utilities::PopRandom(list);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "List is either null or has length of 0.");
    }
}

} // namespace
