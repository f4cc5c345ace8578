#include "engine/core/Result.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Result, HoldsValueOrError) {
    Result<int> ok = 5;
    Result<int> bad = Result<int>::Fail("broken");
    EXPECT_TRUE(ok.Ok());
    EXPECT_EQ(ok.Value(), 5);
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.ErrorMessage(), "broken");
    EXPECT_EQ(bad.ValueOr(7), 7);
    EXPECT_THROW((void)bad.Value(), std::logic_error);
    EXPECT_THROW((void)ok.ErrorMessage(), std::logic_error);
    Status s = Status::Fail("no");
    EXPECT_FALSE(s);
    EXPECT_TRUE(Status::Success());
}
