/*
 * Follows a link address from a click on a text to the opener that receives it. HyperLinkOpener
 * passes on the address of the clicked link, and UrlOpener hands http and https addresses to the
 * current opener and refuses others with a warning. The fixtures install a recorder as that
 * opener, so the tests can compare what arrived without starting a handler. One test takes the
 * recorder away to see which default the display variables lead to.
 */
#include "game/core/ui/links/HyperLinkOpener.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/ui/links/RecordingUrlOpener.h"
#include "game/core/ui/links/SystemUrlOpener.h"
#include "game/core/ui/links/UrlOpener.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

// Sets an environment variable for the scope of a test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable, whereas "" sets it to an empty one. The old value is
    // copied into a string because the pointer from getenv may stop being valid once the
    // environment changes.
    ScopedEnv(const char* name, const char* value) : variable(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // The optional keeps "was not set" apart from "was empty", so a variable that did not
        // exist is removed again.
        if (previous)
            setenv(variable.c_str(), previous->c_str(), 1);
        else
            unsetenv(variable.c_str());
    }
    // A copy would restore the variable a second time, possibly while the other object is still in
    // scope.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string variable;
    std::optional<std::string> previous;
};

class UrlOpenerTest : public ui_test::UITest {
protected:
    UrlOpenerTest() { UrlOpener::SetOpener(&recorder); }
    // UrlOpener was given a pointer to a member of this fixture, so it has to let go of it before
    // the recorder is destroyed.
    ~UrlOpenerTest() override { UrlOpener::SetOpener(nullptr); }

    RecordingUrlOpener recorder;
};

class HyperLinkOpenerTest : public UrlOpenerTest {
protected:
    HyperLinkOpenerTest() {
        label = &Make<Text>("Terms", nullptr, {}, {800, 100});
        label->SetFontSize(40);
        label->SetText(
            R"txt(Read <link="https://example.com/terms">the terms</link> or <link="javascript:alert(1)">this</link>)txt");
        label->Owner().AddComponent<HyperLinkOpener>();
    }

    // The screen point of a displayed character (overlay canvas: world points are screen points).
    Vector2 ScreenPointOf(int character) const {
        const Vector2 local = label->CharacterRect(character).Center();
        const Vector3 world = label->GetTransform().TransformPoint({local.x, local.y, 0});
        return {world.x, world.y};
    }
    // Looks in the displayed text, without the link tags: in "Read the terms or this" the word
    // "terms" is at 9. The first match counts, and the word must occur, since a failed search
    // gives no usable index.
    int IndexOf(const std::string& word) const { return static_cast<int>(label->DisplayedText().find(word)); }

    Text* label = nullptr;
};

} // namespace

TEST_F(UrlOpenerTest, OnlyAbsoluteWebAddressesCountAsUrls) {
    struct Case {
        std::string url;
        bool web;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/path?q=1#part", true},
        {"HTTPS://Example.COM/", true},
        {"https://user@example.com:8080/x", true},
        {"", false},
        {"example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"-https://example.com", false},
        {"http:/example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\nrm -rf ~", false},
        {"https://example.com/;$(reboot)", true}, // a plain character as far as a URL goes
        {std::string("https://example.com/") + std::string(3000, 'a'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.substr(0, 60));
        EXPECT_EQ(UrlOpener::IsWebUrl(c.url), c.web);
    }
}

TEST_F(UrlOpenerTest, AWebAddressGoesToTheOpenerWholeAndAnythingElseIsRefusedAndLogged) {
    EXPECT_FALSE(UrlOpener::Open("https://example.com/a b"));
    EXPECT_TRUE(recorder.Opened().empty());
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "not an http(s) address"));

    // The characters after the question mark must arrive unchanged, which the comparison with the
    // recorded address below confirms.
    EXPECT_TRUE(UrlOpener::Open("https://example.com/path?x=1&y=$(id)"));
    EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd"));
    EXPECT_FALSE(UrlOpener::Open("javascript:alert(1)\ninjected line"));
    EXPECT_EQ(recorder.Opened(), (std::vector<std::string>{"https://example.com/path?x=1&y=$(id)"}));
    // A refused address is logged on one line.
    for (const std::string& line : logCapture.Messages(LogLevel::Warning))
        EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST_F(UrlOpenerTest, WithoutADisplayTheDefaultOpenerOnlyRecordsAndLogs) {
    UrlOpener::SetOpener(nullptr);
    ScopedEnv display("DISPLAY", nullptr);
    // Set but empty: this has to count as no display, just like the variable that is missing.
    ScopedEnv wayland("WAYLAND_DISPLAY", "");
    EXPECT_FALSE(SystemUrlOpener::HasDisplay());
    EXPECT_NE(dynamic_cast<RecordingUrlOpener*>(&UrlOpener::Current()), nullptr);
    EXPECT_TRUE(UrlOpener::Open("https://example.com/help"));
    EXPECT_TRUE(logCapture.Contains(LogLevel::Info, "https://example.com/help"));

    // Current() must follow the environment as it is now, not a choice made earlier. At the end of
    // the test the objects unwind in reverse: this one removes DISPLAY again, then the first one
    // puts back the value from before the test.
    ScopedEnv withDisplay("DISPLAY", ":0");
    EXPECT_TRUE(SystemUrlOpener::HasDisplay());
    EXPECT_NE(dynamic_cast<SystemUrlOpener*>(&UrlOpener::Current()), nullptr);
}

TEST_F(HyperLinkOpenerTest, ClickingALinkOpensItsAddressAndNothingElseOpensAnything) {
    ASSERT_EQ(label->Links().size(), 2u);
    // A click on plain text between the label's edges but outside both links must not reach the
    // opener.
    input.Click(ScreenPointOf(IndexOf("Read")));
    EXPECT_TRUE(recorder.Opened().empty());

    input.Click(ScreenPointOf(IndexOf("terms")));
    EXPECT_EQ(recorder.Opened(), (std::vector<std::string>{"https://example.com/terms"}));

    // The second link's id is not a web address: refused.
    input.Click(ScreenPointOf(IndexOf("this")));
    EXPECT_EQ(recorder.Opened().size(), 1u);
    EXPECT_TRUE(logCapture.Contains(LogLevel::Warning, "Refused to open \"javascript:alert(1)\""));
}
