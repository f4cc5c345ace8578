/*
 * Checks that a handler program that cannot be started yields false and an error, while one that
 * starts and succeeds yields true and an info line.
 */
#include "game/core/ui/links/SystemUrlOpener.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::LogLevel;

TEST(SystemUrlOpener, AHandlerThatCannotBeStartedIsAFailureNotAnOpenedUrl) {
    engine::LogCapture log;
    SystemUrlOpener missing("flak-test-no-such-opener");
    EXPECT_FALSE(missing.OpenUrl("https://example.com/help"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "the handler \"flak-test-no-such-opener\" could not be started"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Opened URL"));

    // Drops the first handler's error, which would otherwise spoil the count of zero errors at the
    // end.
    log.Clear();
    SystemUrlOpener present("true"); // exits at once with success, as a handler that opened it
    EXPECT_TRUE(present.OpenUrl("https://example.com/help"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Opened URL https://example.com/help"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}
