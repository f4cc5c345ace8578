#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Log, CaptureCollectsLinesAndRestoresPreviousSink) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning(Str("level ", 3));
        EXPECT_TRUE(inner.Contains(LogLevel::Warning, "level 3"));
        EXPECT_FALSE(inner.Contains(LogLevel::Error, "level 3"));
    }
    Log::Error("after");
    EXPECT_EQ(outer.Entries().size(), 1u);
    EXPECT_EQ(outer.Messages(LogLevel::Error), std::vector<std::string>{"after"});
}
