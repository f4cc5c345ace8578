#include "app/SaveFolderLock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/TempDir.h"

namespace {
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
} // namespace

TEST(SaveFolderLock, OneHolderAtATimeAndTheSecondIsToldWho) {
    TempDir folder;
    {
        auto first = SaveFolderLock::Acquire(folder.Path());
        ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
        const std::string holder = ReadBytes(folder / SaveFolderLock::FileName);
        EXPECT_EQ(holder, std::to_string(::getpid()) + "\n");

        auto second = SaveFolderLock::Acquire(folder.Path());
        ASSERT_FALSE(second.Ok());
        EXPECT_NE(
            second.ErrorMessage().find("is in use by another flak (process " + std::to_string(::getpid())),
            std::string::npos)
            << second.ErrorMessage();
        EXPECT_NE(second.ErrorMessage().find(folder.Path().string()), std::string::npos);
        EXPECT_EQ(ReadBytes(folder / SaveFolderLock::FileName), holder) << "the refused one wrote nothing";
    }
    // Released with its holder.
    EXPECT_TRUE(SaveFolderLock::Acquire(folder.Path()).Ok());
}

TEST(SaveFolderLock, AKilledHolderLeavesTheFolderFree) {
    TempDir folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto lock = SaveFolderLock::Acquire(folder.Path());
        const char answer = lock.Ok() ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) ::_exit(2);
        for (;;)
            ::pause();
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_FALSE(SaveFolderLock::Acquire(folder.Path()).Ok());
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_TRUE(SaveFolderLock::Acquire(folder.Path()).Ok());
}
