// The built game's settings panel played through by the autopilot: the language chosen there is
// the language of the next start.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/SqlitePrefsStore.h"
#include "game/core/save/PrefsKeys.h"
#include "tests/app/FlakProcess.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the game through the global RunFlak; the leading :: picks that one, since this overload
// hides it by name inside the namespace. The exit code leaves through the reference, so the
// printed lines can be the return value.
std::vector<std::string> RunFlak(const std::string& arguments, int& exitCode) {
    FlakOutput run = ::RunFlak(arguments);
    exitCode = run.exitCode;
    // A member of a local is not moved implicitly on return; without std::move the lines would be
    // copied.
    return std::move(run.lines);
}

// Compares whole lines, so the indentation of a dumped widget has to match too.
bool Has(const std::vector<std::string>& lines, const std::string& wanted) {
    for (const std::string& line : lines)
        if (line == wanted) return true;
    return false;
}

std::string All(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines)
        all += "\n  " + line;
    return all;
}

} // namespace

TEST(FlakSettingsRun, TheLanguageChosenInTheSettingsPanelIsTheLanguageOfTheNextStart) {
    TempDir save;
    {
        // The block destroys this store before the game runs on the same file. The saved level 3
        // keeps the run from being a new player's.
        auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
        ASSERT_TRUE(store.Ok()) << store.ErrorMessage();
        ASSERT_TRUE(
            store.Value()
                ->SetString(std::string(PrefsKeys::GAME_DATA), R"({"levelNumber":3,"totalLevelNumber":3})")
                .Ok());
    }
    // Both runs get this folder, which is how the choice reaches the second one. The leading space
    // separates it from the option it is appended to.
    const std::string saveDir = " --save-dir '" + save.Path().string() + "'";
    int exitCode = -1;
    // The device speaks English.
    const auto first = RunFlak(
        "--fast --frames 3000 --language English --autoplay --autoplay-language Spanish --dump-ui" + saveDir,
        exitCode);
    EXPECT_EQ(exitCode, 0) << All(first);
    // The order of these lines is not checked. The panel reports English when it opens, while the
    // star in the dumped list stands at Spanish after the choice.
    for (const char* line :
         {"flak: autoplay: settings: tap SettingsButton", "flak: view SettingsPanelController shown",
          "flak: autoplay: settings: the panel is open: music on, sound on, vibration off, language English",
          "flak: autoplay: settings: choose Spanish",
          "flak: autoplay: settings: Spanish is saved for the next start; the game quits",
          "flak: the game asked to quit",
          // The dump shows the open panel's widgets.
          "flak: ui     SettingsPanel", "flak: ui         MusicToggle [button] [switch on]",
          "flak: ui         VibrationToggle [button] [switch off]",
          "flak: ui       LanguageDropdown [list English *Spanish French German Japanese Korean]",
          "flak: ui       CloseButton [button]"})
        EXPECT_TRUE(Has(first, line)) << line << " missing in:" << All(first);
    {
        // Opened again after the run has ended, so this checks the file itself and not just what
        // the game printed.
        auto store = engine::SqlitePrefsStore::Open(save / "prefs.sqlite");
        ASSERT_TRUE(store.Ok());
        EXPECT_EQ(store.Value()->GetString(std::string(PrefsKeys::CURRENT_LANGUAGE)), "Spanish");
    }

    // The next start, on the same English device, comes up in Spanish.
    const auto second = RunFlak("--fast --frames 300 --language English --dump-ui" + saveDir, exitCode);
    EXPECT_EQ(exitCode, 0);
    // The command line still says English, so a Spanish title shows that the saved choice wins
    // over it.
    EXPECT_TRUE(Has(second, "flak: ui           Title \"Misión\"")) << All(second);
    EXPECT_FALSE(Has(second, "flak: ui     SettingsPanel")); // closed at a start
}
