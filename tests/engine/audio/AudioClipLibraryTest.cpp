#include "engine/audio/AudioClipLibrary.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"

using namespace engine;

TEST(AudioClipLibrary, FindsLoadedClipsAndNamesTheUnknownOne) {
    AudioClipLibrary library;
    ASSERT_TRUE(library.LoadFromJsonText(R"({"button_click": 0.25, "menu_theme": 92})").Ok());
    EXPECT_EQ(library.Count(), 2u);

    Result<AudioClip> click = library.Find("button_click");
    ASSERT_TRUE(click.Ok());
    EXPECT_EQ(click.Value().Name(), "button_click");
    EXPECT_FLOAT_EQ(click.Value().Length(), 0.25f);

    Result<AudioClip> missing = library.Find("thunder");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find("\"thunder\""), std::string::npos);
    EXPECT_FALSE(library.Has("thunder"));
}

TEST(AudioClipLibrary, AMalformedTableLoadsNothing) {
    const char* tables[] = {
        R"([1, 2])", R"({"a": 1, "b": "long"})", R"({"a": 1, "b": -2})", R"({"a": 1, "": 2})", R"({"a": 1, )",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        AudioClipLibrary library;
        library.Add(AudioClip("kept", 1.0f));
        Status status = library.LoadFromJsonText(table);
        EXPECT_FALSE(status.Ok());
        EXPECT_FALSE(status.ErrorMessage().empty());
        EXPECT_EQ(library.Count(), 1u);
        EXPECT_FALSE(library.Has("a"));
    }
}

TEST(AudioClipLibrary, LaterEntriesReplaceClipsOfTheSameName) {
    AudioClipLibrary library;
    library.Add(AudioClip("shot", 1.0f));
    ASSERT_TRUE(library.LoadFromJsonText(R"({"shot": 0.5})").Ok());
    EXPECT_EQ(library.Count(), 1u);
    EXPECT_FLOAT_EQ(library.Find("shot").Value().Length(), 0.5f);
}

TEST(AudioClip, RejectsANegativeOrNonFiniteLength) {
    EXPECT_THROW(AudioClip("bad", -1.0f), std::logic_error);
    EXPECT_THROW(AudioClip("bad", std::numeric_limits<float>::infinity()), std::logic_error);
    EXPECT_NO_THROW(AudioClip("silence", 0.0f));
}

TEST(AudioSystem, NewestIsCurrentAndListenerSettingsLiveOnIt) {
    EXPECT_EQ(AudioSystem::TryCurrent(), nullptr);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_THROW(AudioListener::SetVolume(0.5f), std::logic_error);
    {
        AudioSystem outer;
        {
            AudioSystem inner;
            EXPECT_EQ(&AudioSystem::Current(), &inner);
            AudioListener::SetVolume(2.0f);
            EXPECT_FLOAT_EQ(inner.ListenerVolume(), 1.0f);
            AudioListener::SetVolume(0.3f);
            AudioListener::SetPaused(true);
            EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.3f);
            EXPECT_TRUE(AudioListener::IsPaused());
        }
        EXPECT_EQ(&AudioSystem::Current(), &outer);
        EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
        EXPECT_FALSE(AudioListener::IsPaused());
    }
    EXPECT_EQ(AudioSystem::TryCurrent(), nullptr);
}

TEST(AudioClipLibrary, ALengthNoFloatCanHoldIsRefusedNotThrown) {
    AudioClipLibrary library;
    Status status = Status::Success();
    ASSERT_NO_THROW(status = library.LoadFromJsonText(R"({"a": 0.5, "click": 1e55})"));
    EXPECT_FALSE(status.Ok());
    EXPECT_NE(status.ErrorMessage().find("\"click\" has an invalid length"), std::string::npos)
        << status.ErrorMessage();
    EXPECT_EQ(library.Count(), 0u);
}
