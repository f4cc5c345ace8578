// The built game started with hostile inputs: a save folder in use, remote configurations it
// cannot use, frame counts past 32 bits.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SaveFolderLock.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// exitCode stays -1 unless the shell ended normally; a real exit code lies between 0 and 255, so
// -1 cannot be mistaken for one.
struct FlakRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Binary mode and the iterators keep each byte, NULs included; a file that cannot be opened reads
// as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each run overwrites the two files in `scratch`, so the caller keeps it apart from the save
// folder, whose contents Snapshot compares. The single quotes hold paths with spaces together.
FlakRun RunFlak(const TempDir& scratch, const std::string& arguments) {
    FlakRun run;
    const fs::path out = scratch / "stdout.txt";
    const fs::path err = scratch / "stderr.txt";
    const std::string command = std::string("'") + FLAK_BINARY + "' " + arguments + " >'" + out.string() +
                                "' 2>'" + err.string() + "'";
    // std::system gives a wait status, not the exit code: on Linux an exit with 1 arrives as 256,
    // which WEXITSTATUS turns back into 1.
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    return run;
}

// Every file in the folder with its bytes and time of last change.
std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot(const fs::path& folder) {
    // Ordered by file name, so two snapshots compare equal whatever order the folder is listed in.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = {ReadBytes(entry.path()), entry.last_write_time()};
    return files;
}

std::string SaveDirArgument(const TempDir& save) {
    return " --save-dir '" + save.Path().string() + "'";
}

} // namespace

TEST(FlakInputsRun, ASecondFlakOnTheSameSaveFolderExitsAtOnceTouchingNothing) {
    TempDir save;
    TempDir scratch;
    {
        auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        ASSERT_TRUE(store.Value()->SetString("game_data", R"({"coinsAmount":9000,"levelNumber":3})").Ok());
    }
    // A first run leaves every file the game keeps in the folder.
    ASSERT_EQ(RunFlak(scratch, "--fast --frames 3" + SaveDirArgument(save)).exitCode, 0);

    // Taken only after the first run has ended, since a held lock would turn that run away too.
    auto running = SaveFolderLock::Acquire(save.Path()); // stands in for a flak that is running
    ASSERT_TRUE(running.Ok()) << running.ErrorMessage();
    // Read once the lock is held, so any trace that taking it leaves is part of the baseline.
    const auto before = Snapshot(save.Path());
    const FlakRun second = RunFlak(scratch, "--fast --frames 600" + SaveDirArgument(save));
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("is in use by another flak"), std::string::npos) << second.err;
    EXPECT_EQ(second.out.find("ran "), std::string::npos) << "it ran frames:\n" << second.out;
    EXPECT_EQ(Snapshot(save.Path()), before);
}

TEST(FlakInputsRun, ARemoteConfigurationThatCannotBeUsedFallsBackToTheDefaults) {
    TempDir files;
    TempDir scratch;
    // Valid JSON of 300001 nested objects, so the refusal has to be about depth and not about
    // syntax.
    std::string deep;
    for (int i = 0; i < 300000; ++i)
        deep += R"({"L":)";
    std::ofstream(files / "deep.json") << deep << "{}" << std::string(300000, '}');
    std::ofstream(files / "large.json") << std::string(5 * 1024 * 1024, ' ') << "{}";
    // Text cut at the NUL would pass as a valid empty object, and the setting behind it would be
    // dropped in silence.
    const char nul[] = "{}\0{\"LevelRemoteSettings\":{\"duelBattlesAvailable\":true}}";
    // The explicit length keeps the inner NUL in the string; the minus 1 drops the literal's
    // terminator.
    std::ofstream(files / "nul.json", std::ios::binary) << std::string(nul, sizeof nul - 1);
    std::ofstream(files / "malformed.json") << R"({"AdRemoteSettings":{"firstFSLevel":)";
    struct Case {
        std::string file;
        const char* says;
    };
    // /dev/zero has no end, so it has to be refused by its kind, not read through; missing.json is
    // never created.
    const Case cases[] = {
        {"/dev/zero", "is not a regular file"},
        {(files / "deep.json").string(), "nested deeper than"},
        {(files / "large.json").string(), "is larger than"},
        {(files / "nul.json").string(), "NUL byte"},
        {(files / "malformed.json").string(), "malformed JSON"},
        {(files / "missing.json").string(), "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new save for each case, so that no run starts from what the one before it saved.
        TempDir save;
        const FlakRun run =
            RunFlak(scratch, "--fast --frames 30 --remote-config '" + c.file + "'" + SaveDirArgument(save));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("; using the built-in defaults"), std::string::npos) << run.err;
        EXPECT_NE(run.out.find("flak: ran 30 frames"), std::string::npos) << run.out;
    }
}

TEST(FlakInputsRun, AFrameLimitPastThirtyTwoBitsIsNotCutDown) {
    TempDir save;
    TempDir scratch;
    // 2^32 + 1 frames: cut to 32 bits this was a limit of one frame.
    const FlakRun run = RunFlak(scratch, "--fast --frames 4294967297 --seconds 0.5" + SaveDirArgument(save));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::size_t ran = run.out.find("flak: ran ");
    ASSERT_NE(ran, std::string::npos) << run.out;
    // "flak: ran " is 10 characters long, so the number starts there; stoll stops at the first
    // non-digit and holds counts past 32 bits.
    EXPECT_GT(std::stoll(run.out.substr(ran + 10)), 1) << run.out;
}
