/*
 * Feeds argument lists to ParseRunnerOptions and checks either the resulting RunnerOptions or the
 * error text, which often has to name the option at fault. Further tests cover the save folder
 * that DefaultSaveDir derives from the environment. Those change variables of the whole process,
 * so they keep the old values and put them back at the end.
 */
#include "app/RunnerOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(RunnerOptions, ParsesEveryOption) {
    // Mixes the two ways to give a value, as the next word and after an equals sign. --autoplay is
    // in the list because --battles is refused without it.
    auto r = ParseRunnerOptions({"--fast", "--frames", "600", "--seconds=2.5", "--save-dir", "/tmp/x",
                                 "--remote-config", "rc.json", "--seed", "42", "--language", "Spanish",
                                 "--autoplay", "--battles", "200"});
    ASSERT_TRUE(r.Ok()) << r.ErrorMessage();
    const RunnerOptions& o = r.Value();
    EXPECT_TRUE(o.fast);
    EXPECT_EQ(o.frames, 600);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.saveDir, "/tmp/x");
    EXPECT_EQ(o.remoteConfigFile, "rc.json");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.language, "Spanish");
    EXPECT_EQ(o.battles, 200);
    EXPECT_FALSE(o.help);
}

TEST(RunnerOptions, RejectsUnknownOptionsAndBadValues) {
    // Each list breaks one rule. "12x" starts with a valid number, so the whole word has to be
    // consumed; "nan" is text that the standard floating-point parsers accept; 99999999999 is
    // above 4294967295, the largest unsigned 32-bit value; and --fast=1 gives a value to a switch.
    const std::vector<std::vector<std::string>> bad = {{"--bogus"},          {"--frames"},
                                                       {"--frames", "ten"},  {"--frames", "0"},
                                                       {"--frames", "-3"},   {"--frames", "12x"},
                                                       {"--seconds", "nan"}, {"--seconds", "-1"},
                                                       {"--seed", "-1"},     {"--seed", "99999999999"},
                                                       {"--save-dir", ""},   {"--fast=1"},
                                                       {"positional"}};
    // Kept apart from the lists above because these errors must also name --battles. 2147483648 is
    // one more than a signed 32-bit integer can hold.
    const std::vector<std::vector<std::string>> badBattles = {{"--autoplay", "--battles"},
                                                              {"--autoplay", "--battles", "0"},
                                                              {"--autoplay", "--battles", "-2"},
                                                              {"--autoplay", "--battles", "two"},
                                                              {"--autoplay", "--battles=1.5"},
                                                              {"--autoplay", "--battles", "2147483648"},
                                                              {"--battles", "3"}}; // without the autoplay
    for (const auto& args : bad) {
        // Some lists hold a single word, so args[1] is read only after the size check.
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        auto r = ParseRunnerOptions(args);
        ASSERT_FALSE(r.Ok());
        EXPECT_FALSE(r.ErrorMessage().empty());
    }
    for (const auto& args : badBattles) {
        SCOPED_TRACE(args.back());
        auto r = ParseRunnerOptions(args);
        ASSERT_FALSE(r.Ok());
        EXPECT_NE(r.ErrorMessage().find("--battles"), std::string::npos) << r.ErrorMessage();
    }
    EXPECT_EQ(ParseRunnerOptions({"--autoplay", "--battles=7"}).Value().battles, 7);
    // Without --battles the field stays empty, which keeps "not given" distinct from any count.
    EXPECT_FALSE(ParseRunnerOptions({"--autoplay"}).Value().battles.has_value());
}

TEST(RunnerOptions, DefaultSaveDirFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, because changing the environment may invalidate what getenv
    // returned. From here on the old pointers serve only as a test for whether the variable was
    // set.
    std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultSaveDir(), "/data/flak");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(DefaultSaveDir(), "/home/p/.local/share/flak");
    // No else branch is needed: XDG_DATA_HOME was already unset above.
    if (oldXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

TEST(RunnerOptions, AutoplayAndDumpUiAreSwitchesWithoutValues) {
    auto r = ParseRunnerOptions({"--autoplay", "--dump-ui"});
    ASSERT_TRUE(r.Ok()) << r.ErrorMessage();
    EXPECT_TRUE(r.Value().autoplay);
    EXPECT_TRUE(r.Value().dumpUi);
    EXPECT_FALSE(r.Value().fast);

    auto plain = ParseRunnerOptions({});
    ASSERT_TRUE(plain.Ok());
    EXPECT_FALSE(plain.Value().autoplay);
    EXPECT_FALSE(plain.Value().dumpUi);

    // A value on a switch is an error even when it reads like a yes.
    for (const char* bad : {"--autoplay=yes", "--dump-ui=1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ParseRunnerOptions({bad}).Ok());
    }
    EXPECT_NE(RunnerUsage().find("--autoplay"), std::string::npos);
    EXPECT_NE(RunnerUsage().find("--dump-ui"), std::string::npos);
    EXPECT_NE(RunnerUsage().find("--battles N"), std::string::npos);
}

// Guards against a forgotten value: in "--save-dir --fast" the second word must not silently
// become the folder name.
TEST(RunnerOptions, AValueThatLooksLikeAnOptionIsRefusedUnlessWrittenWithEquals) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--save-dir", "--fast"},
                                                                  {"--remote-config", "--autoplay"},
                                                                  {"--language", "--dump-ui"},
                                                                  {"--battles", "--autoplay"},
                                                                  {"--frames", "--seconds", "2"}}) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        auto r = ParseRunnerOptions(args);
        ASSERT_FALSE(r.Ok());
        // The message has to spell out the form that would be accepted, such as
        // "--save-dir=--fast". For "--battles --autoplay" this means the missing value is
        // reported, not the missing autoplay.
        EXPECT_NE(r.ErrorMessage().find(args[0] + "=" + args[1]), std::string::npos) << r.ErrorMessage();
    }
    // After an equals sign the text is taken as it stands, so the first --fast is a folder name
    // and the second is still the switch.
    auto r = ParseRunnerOptions({"--save-dir=--fast", "--fast"});
    ASSERT_TRUE(r.Ok()) << r.ErrorMessage();
    EXPECT_EQ(r.Value().saveDir, "--fast");
    EXPECT_TRUE(r.Value().fast);
}

TEST(RunnerOptions, FrameCountsKeepAllSixtyFourBits) {
    struct Case {
        const char* text;
        std::int64_t frames;
    };
    // Values that a 32-bit integer would spoil: 4294967297 is 2^32 + 1 and would be cut down to 1,
    // a count that looks valid. The last one is the largest signed 64-bit value.
    constexpr Case cases[] = {{"2147483648", 2147483648LL},
                              {"4294967297", 4294967297LL},
                              {"9223372036854775807", 9223372036854775807LL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = ParseRunnerOptions({"--frames", c.text});
        ASSERT_TRUE(r.Ok()) << r.ErrorMessage();
        EXPECT_EQ(r.Value().frames, c.frames);
    }
    // One past the largest value is an error and is not clamped to it.
    EXPECT_FALSE(ParseRunnerOptions({"--frames", "9223372036854775808"}).Ok());
}

TEST(RunnerOptions, ARelativeXdgDataHomeIsIgnored) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    // Set to a known value first, since it is the fallback that each relative path below must lead
    // to.
    setenv("HOME", "/home/p", 1);
    // "~/data" counts as relative too: the tilde is expanded by a shell, and setenv stores it
    // literally.
    for (const char* relative : {"data", "./data", "../shared/data", "~/data"}) {
        SCOPED_TRACE(relative);
        setenv("XDG_DATA_HOME", relative, 1);
        EXPECT_EQ(DefaultSaveDir(), "/home/p/.local/share/flak");
    }
    // An absolute path is followed again within the same process, so the result depends on the
    // variable at the time of the call.
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(DefaultSaveDir(), "/data/flak");
    // Here the variable still holds "/data", so if it was unset before the test it has to be
    // removed again.
    if (oldXdg)
        setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

TEST(RunnerOptions, ALanguageForTheAutoplayToChooseNeedsTheAutoplay) {
    auto r = ParseRunnerOptions({"--autoplay", "--autoplay-language", "Spanish"});
    ASSERT_TRUE(r.Ok()) << r.ErrorMessage();
    EXPECT_EQ(r.Value().autoplayLanguage, "Spanish");
    auto alone = ParseRunnerOptions({"--autoplay-language", "Spanish"});
    ASSERT_FALSE(alone.Ok());
    EXPECT_NE(alone.ErrorMessage().find("needs --autoplay"), std::string::npos);
    // An empty language is refused even though the autoplay is on.
    EXPECT_FALSE(ParseRunnerOptions({"--autoplay", "--autoplay-language="}).Ok());
}
