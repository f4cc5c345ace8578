#include "engine/core/Require.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Result.h"
#include "engine/core/Str.h"

using namespace engine;

TEST(Require, BuildsAFunctionMessageOnlyWhenTheCheckFails) {
    int built = 0;
    auto message = [&] {
        ++built;
        return Str("step must be positive, got ", -1);
    };
    Require(true, message);
    EXPECT_EQ(built, 0);
    try {
        Require(false, message);
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "step must be positive, got -1");
    }
    EXPECT_EQ(built, 1);
}

TEST(Require, KeepsTheLiteralAndStringForms) {
    EXPECT_NO_THROW(Require(true, "fine"));
    EXPECT_THROW(Require(false, "broken"), std::logic_error);
    const std::string text = "broken " + std::to_string(2);
    try {
        Require(false, text);
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), text);
    }
}

TEST(Result, ValueOnAnErrorNamesTheError) {
    const Result<int> bad = Result<int>::Fail("no such card");
    try {
        (void)bad.Value();
        FAIL() << "no throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Result::Value on an error: no such card");
    }
}
