/*
 * Writes files of several kinds into a temporary folder and passes each to ReadRemoteConfigFile.
 * Regular files up to MaxRemoteConfigBytes must come back whole; anything else must fail with a
 * message that gives both the reason and the path.
 */
#include "app/RemoteConfigFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "tests/support/TempDir.h"

TEST(RemoteConfigFile, OnlyARegularFileOfBoundedSizeIsRead) {
    TempDir dir;
    std::ofstream(dir / "ok.json") << R"({"AdRemoteSettings":{"firstFSLevel":2}})";
    // One byte over the limit and exactly at it: together they pin the bound as inclusive.
    std::ofstream(dir / "large.json") << std::string(MaxRemoteConfigBytes + 1, ' ');
    std::ofstream(dir / "limit.json") << std::string(MaxRemoteConfigBytes, ' ');
    // Opening a pipe for reading normally waits for a writer, and none exists here, so a plain
    // open would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder.json");

    auto ok = ReadRemoteConfigFile(dir / "ok.json");
    ASSERT_TRUE(ok.Ok()) << ok.ErrorMessage();
    EXPECT_EQ(ok.Value(), R"({"AdRemoteSettings":{"firstFSLevel":2}})");
    auto limit = ReadRemoteConfigFile(dir / "limit.json");
    ASSERT_TRUE(limit.Ok()) << limit.ErrorMessage();
    EXPECT_EQ(limit.Value().size(), MaxRemoteConfigBytes);

    struct Case {
        std::filesystem::path path;
        const char* says;
    };
    // /dev/zero never reaches an end, so reading it until end of file would not finish.
    const Case cases[] = {
        {"/dev/zero", "is not a regular file"},         {dir / "pipe.json", "is not a regular file"},
        {dir / "folder.json", "is not a regular file"}, {dir / "large.json", "is larger than"},
        {dir / "missing.json", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        auto read = ReadRemoteConfigFile(c.path); // neither blocks nor reads without end
        ASSERT_FALSE(read.Ok());
        EXPECT_NE(read.ErrorMessage().find(c.says), std::string::npos) << read.ErrorMessage();
        EXPECT_NE(read.ErrorMessage().find(c.path.string()), std::string::npos) << read.ErrorMessage();
    }
}
