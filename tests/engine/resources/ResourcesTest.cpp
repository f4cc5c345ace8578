/*
 * Writes small files into a temporary folder and loads them through Resources as text, as JSON and
 * as typed assets. Resources keeps its root, loaders and cache for the whole process, so the
 * fixture resets it before and after each test. A typed load checks the name, reads and parses the
 * file, passes the JSON to a registered loader or to the type's from_json, and caches what comes
 * back under type and file. Bad names and bad files come back as failed results, while a type with
 * no reader at all throws.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Read by the loader that RegisterWaveLoader registers, as it has no from_json.
struct WaveList {
    std::vector<std::string> waves;
};

struct Tuning {
    int speed = 0;
    std::string label;
};

// The JSON library finds this function through the namespace of Tuning, so both have to stay in
// the same one. A missing speed or one of the wrong type throws, while a missing label becomes an
// empty string.
void from_json(const nlohmann::ordered_json& json, Tuning& tuning) {
    tuning.speed = json.at("speed").get<int>();
    tuning.label = json.value("label", "");
}

// Gets its loader inside the test about circles, because that loader has to load further Linked
// assets.
struct Linked {
    std::string name;
};

// Has neither a loader nor a from_json, and must stay that way for the test that expects a throw.
struct NotReadable {
    int value = 0;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep tests that run at the same time in separate
        // folders.
        base = fs::path(::testing::TempDir()) /
               (std::string("flak_resources_") + std::to_string(getpid()) + "_" + info->name());
        fs::remove_all(base);
        // The root is a subfolder, so that tests can put files beside it, outside the root but
        // still inside the folder that TearDown removes.
        root = base / "assets";
        fs::create_directories(root);
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::Reset();
        fs::remove_all(base);
    }

    void Write(const fs::path& relative, const std::string& text) const { WriteAt(root / relative, text); }
    static void WriteAt(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the next line loads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    // The loader keeps the pointer, so the counter must outlive the last load of a WaveList. Null
    // means that nobody counts.
    static void RegisterWaveLoader(int* calls) {
        Resources::RegisterLoader<WaveList>([calls](const Resources::Json& json) -> Result<WaveList> {
            if (calls) ++*calls;
            // Reports the fault as a failed result; from_json above reports its faults by
            // throwing. The tests cover both ways.
            if (!json.contains("waves")) return Result<WaveList>::Fail("waves missing");
            return WaveList{json.at("waves").get<std::vector<std::string>>()};
        });
    }

    fs::path base;
    fs::path root;
};

} // namespace

TEST_F(ResourcesTest, LoadsTextAndJsonByName) {
    Write("LevelConfigs/Level_1.json", R"({"waves": ["Wave_A", "Wave_B"], "speed": 3})");
    Write("remote_config.json", R"({"b": 1, "a": 2})");

    Result<Resources::Json> level = Resources::LoadJson("LevelConfigs/Level_1");
    ASSERT_TRUE(level.Ok()) << level.ErrorMessage();
    EXPECT_EQ(level.Value()["waves"][1], "Wave_B");
    // LoadJson takes the name with or without its .json ending.
    Result<Resources::Json> sameFile = Resources::LoadJson("LevelConfigs/Level_1.json");
    ASSERT_TRUE(sameFile.Ok());
    EXPECT_EQ(sameFile.Value(), level.Value());

    Result<Resources::Json> remote = Resources::LoadJson("remote_config");
    ASSERT_TRUE(remote.Ok());
    // The file has b before a, so a map sorted by key would begin with a.
    EXPECT_EQ(remote.Value().begin().key(), "b") << "keys keep the file's order";

    Result<std::string> text = Resources::LoadText("remote_config.json");
    ASSERT_TRUE(text.Ok());
    EXPECT_EQ(text.Value(), R"({"b": 1, "a": 2})");
    EXPECT_FALSE(Resources::LoadText("remote_config").Ok()) << "LoadText takes the file's own name";

    EXPECT_TRUE(Resources::Exists("LevelConfigs/Level_1"));
    EXPECT_FALSE(Resources::Exists("LevelConfigs/Level_2"));
    // A folder exists on disk but is not an asset.
    EXPECT_FALSE(Resources::Exists("LevelConfigs"));
}

TEST_F(ResourcesTest, ListNamesGivesSortedLoadableNamesOfOneFolder) {
    Write("LevelConfigs/Level_2.json", "{}");
    Write("LevelConfigs/Level_10.json", "{}");
    Write("LevelConfigs/Boss_1.json", "{}");
    // This file and the next two must be left out of the list: one has another ending, one starts
    // with a dot and one lies in a deeper folder.
    Write("LevelConfigs/notes.txt", "not an asset");
    Write("LevelConfigs/.draft.json", "{}");
    Write("LevelConfigs/Old/Level_1.json", "{}");
    Write("top.json", "{}");

    Result<std::vector<std::string>> names = Resources::ListNames("LevelConfigs");
    ASSERT_TRUE(names.Ok()) << names.ErrorMessage();
    // Names are sorted as text, so Level_10 comes before Level_2. They carry the folder and no
    // ending, which lets the loop below pass them straight to LoadJson.
    EXPECT_EQ(names.Value(), (std::vector<std::string>{"LevelConfigs/Boss_1", "LevelConfigs/Level_10",
                                                       "LevelConfigs/Level_2"}));
    for (const std::string& name : names.Value())
        EXPECT_TRUE(Resources::LoadJson(name).Ok()) << name;

    // An empty name means the root folder here, though it is refused as the name of an asset.
    Result<std::vector<std::string>> atRoot = Resources::ListNames("");
    ASSERT_TRUE(atRoot.Ok());
    EXPECT_EQ(atRoot.Value(), std::vector<std::string>{"top"});

    Result<std::vector<std::string>> missing = Resources::ListNames("Nowhere");
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.ErrorMessage().find("Nowhere"), std::string::npos);
}

TEST_F(ResourcesTest, NamesThatLeaveTheRootAreRefusedEverywhere) {
    // A file next to the root that an escaping name would reach.
    WriteAt(base / "secret.json", R"({"waves": ["stolen"]})");
    WriteAt(base / "secret.txt", "stolen");
    Write("LevelConfigs/Level_1.json", R"({"waves": []})");
    RegisterWaveLoader(nullptr);

    const std::string absolute = (base / "secret").string();
    // The third name would land on a file that exists inside the root, yet it is refused: the rule
    // looks at the name's parts and not at where they lead. The last one needs its length of 8, or
    // the string would end at the NUL and become the plain name Level.
    const std::string names[] = {"../secret",
                                 "LevelConfigs/../../secret",
                                 "LevelConfigs/../LevelConfigs/Level_1",
                                 "..",
                                 absolute,
                                 "/etc/passwd",
                                 "",
                                 "LevelConfigs//Level_1",
                                 "./LevelConfigs/Level_1",
                                 "LevelConfigs/./Level_1",
                                 "LevelConfigs/",
                                 "..\\secret",
                                 std::string("Level\0_1", 8)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Resources::ValidateName(name).Ok());
        EXPECT_FALSE(Resources::PathOf(name).Ok());
        EXPECT_FALSE(Resources::Exists(name));
        // LoadText takes full file names, so with the ending added ../secret points at the text
        // file that was written beside the root.
        Result<std::string> text = Resources::LoadText(name + ".txt");
        ASSERT_FALSE(text.Ok());
        EXPECT_EQ(text.ErrorMessage().find("stolen"), std::string::npos);
        Result<Resources::Json> json = Resources::LoadJson(name);
        ASSERT_FALSE(json.Ok());
        // The error has to speak of the name. One about a missing file would mean that the name
        // had got as far as the disk.
        EXPECT_NE(json.ErrorMessage().find("Resources: name '"), std::string::npos) << json.ErrorMessage();
        EXPECT_FALSE(Resources::Load<WaveList>(name).Ok());
        if (!name.empty()) {
            EXPECT_FALSE(Resources::ListNames(name).Ok());
        }
    }
    // Refused names leave nothing behind in the cache.
    EXPECT_EQ(Resources::CachedCount(), 0u);

    // Dots are refused only where they make up a whole part of the name, so these pass.
    for (const char* good : {"a", "LevelConfigs/Level_1", "Level..1", "..hidden", "a/b.c/d"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(Resources::ValidateName(good).Ok());
    }
}

TEST_F(ResourcesTest, MissingOrMalformedFileIsAnErrorNamingTheFile) {
    Write("LevelConfigs/Broken.json", R"({"waves": ["Wave_A",)");
    // A folder with the .json ending, so that the name leads to something that exists but cannot
    // be read as a file.
    fs::create_directories(root / "LevelConfigs/Folder.json");
    RegisterWaveLoader(nullptr);

    struct FileCase {
        const char* name;
        const char* problem;
    };
    constexpr FileCase cases[] = {{"LevelConfigs/Level_99", "no such file"},
                                  {"LevelConfigs/Broken", "not valid JSON"},
                                  {"LevelConfigs/Folder", "not a file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result<Resources::Json> json = Resources::LoadJson(c.name);
        ASSERT_FALSE(json.Ok());
        EXPECT_NE(json.ErrorMessage().find(c.name), std::string::npos) << json.ErrorMessage();
        EXPECT_NE(json.ErrorMessage().find(c.problem), std::string::npos) << json.ErrorMessage();
        // The typed load has to pass on the file's name as well, not just the plain JSON load.
        Result<std::shared_ptr<const WaveList>> typed = Resources::Load<WaveList>(c.name);
        ASSERT_FALSE(typed.Ok());
        EXPECT_NE(typed.ErrorMessage().find(c.name), std::string::npos) << typed.ErrorMessage();
    }

    // A failure is not remembered: the mended file loads.
    Write("LevelConfigs/Broken.json", R"({"waves": ["Wave_A"]})");
    Result<std::shared_ptr<const WaveList>> mended = Resources::Load<WaveList>("LevelConfigs/Broken");
    ASSERT_TRUE(mended.Ok()) << mended.ErrorMessage();
    EXPECT_EQ(mended.Value()->waves, std::vector<std::string>{"Wave_A"});
}

TEST_F(ResourcesTest, TypedAssetsAreLoadedOnceAndShared) {
    Write("LevelConfigs/Level_1.json", R"({"waves": ["Wave_A", "Wave_B"]})");
    int calls = 0;
    RegisterWaveLoader(&calls);

    Result<std::shared_ptr<const WaveList>> first = Resources::Load<WaveList>("LevelConfigs/Level_1");
    ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
    EXPECT_EQ(first.Value()->waves, (std::vector<std::string>{"Wave_A", "Wave_B"}));
    Result<std::shared_ptr<const WaveList>> again = Resources::Load<WaveList>("LevelConfigs/Level_1.json");
    ASSERT_TRUE(again.Ok());
    // This compares pointers: the name with its ending finds the very same cached object, not an
    // equal copy.
    EXPECT_EQ(again.Value(), first.Value());
    EXPECT_EQ(calls, 1);

    // Each type reads the file for itself.
    Write("LevelConfigs/Level_1.json", R"({"waves": ["Wave_C"], "speed": 4})");
    Result<std::shared_ptr<const Tuning>> tuning = Resources::Load<Tuning>("LevelConfigs/Level_1");
    ASSERT_TRUE(tuning.Ok()) << tuning.ErrorMessage();
    EXPECT_EQ(tuning.Value()->speed, 4);
    EXPECT_EQ(Resources::Load<WaveList>("LevelConfigs/Level_1").Value()->waves.size(), 2u)
        << "the cached copy stays until the cache is cleared";

    Resources::ClearCache();
    Result<std::shared_ptr<const WaveList>> reloaded = Resources::Load<WaveList>("LevelConfigs/Level_1");
    ASSERT_TRUE(reloaded.Ok());
    EXPECT_EQ(reloaded.Value()->waves, std::vector<std::string>{"Wave_C"});
    // One call for the first load and one after the clearing; the loads served from the cache add
    // none.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(first.Value()->waves.size(), 2u) << "a holder keeps its copy alive";

    const fs::path other = base / "other";
    WriteAt(other / "LevelConfigs/Level_1.json", R"({"waves": []})");
    // The same name now stands for a file in another folder, so an entry kept from the old root
    // would be wrong.
    Resources::SetRoot(other);
    EXPECT_TRUE(Resources::Load<WaveList>("LevelConfigs/Level_1").Value()->waves.empty())
        << "a new root starts a new cache";
}

TEST_F(ResourcesTest, LoaderFaultsBecomeErrorsNamingTheFile) {
    Write("Configs/NoWaves.json", R"({"speed": 1})");
    Write("Configs/NoSpeed.json", R"({"label": "x"})");
    Write("Configs/WrongType.json", R"({"speed": "fast"})");
    RegisterWaveLoader(nullptr);

    Result<std::shared_ptr<const WaveList>> noWaves = Resources::Load<WaveList>("Configs/NoWaves");
    ASSERT_FALSE(noWaves.Ok());
    EXPECT_NE(noWaves.ErrorMessage().find("Configs/NoWaves"), std::string::npos);
    EXPECT_NE(noWaves.ErrorMessage().find("waves missing"), std::string::npos);

    // Tuning has no registered loader and is read by its from_json, which throws on bad data.
    for (const char* name : {"Configs/NoSpeed", "Configs/WrongType"}) {
        SCOPED_TRACE(name);
        // Starts as an error so that the variable exists outside the macro, where the checks below
        // need it.
        Result<std::shared_ptr<const Tuning>> tuning{Error{}};
        // NoSpeed throws because the key is missing and WrongType because a string is not a
        // number. Load has to catch both and turn them into errors.
        EXPECT_NO_THROW(tuning = Resources::Load<Tuning>(name));
        ASSERT_FALSE(tuning.Ok());
        EXPECT_NE(tuning.ErrorMessage().find(name), std::string::npos) << tuning.ErrorMessage();
    }
    EXPECT_EQ(Resources::CachedCount(), 0u);
}

TEST_F(ResourcesTest, AssetsThatReferToEachOtherInACircleFailInsteadOfRecursing) {
    Write("Links/A.json", R"({"next": "Links/B"})");
    Write("Links/B.json", R"({"next": "Links/A"})");
    Write("Links/End.json", R"({})");
    Write("Links/C.json", R"({"next": "Links/End"})");
    Resources::RegisterLoader<Linked>([](const Resources::Json& json) -> Result<Linked> {
        if (!json.contains("next")) return Linked{"end"};
        // Loads from inside a loader, so Load must allow being entered again before the outer call
        // has finished.
        Result<std::shared_ptr<const Linked>> next =
            Resources::Load<Linked>(json.at("next").get<std::string>());
        // Hands the inner message outward; without this the caller of the first load would not see
        // that a circle was the cause.
        if (!next) return Error{next.ErrorMessage()};
        return Linked{"to " + next.Value()->name};
    });

    Result<std::shared_ptr<const Linked>> chain = Resources::Load<Linked>("Links/C");
    ASSERT_TRUE(chain.Ok()) << chain.ErrorMessage();
    // C loads End first, whose name is "end", and puts "to " in front of it.
    EXPECT_EQ(chain.Value()->name, "to end");

    // A asks for B, and B asks for A, which is still being loaded. That second request fails and
    // the error travels back through B to A.
    Result<std::shared_ptr<const Linked>> circle = Resources::Load<Linked>("Links/A");
    ASSERT_FALSE(circle.Ok());
    EXPECT_NE(circle.ErrorMessage().find("refers back to itself"), std::string::npos)
        << circle.ErrorMessage();
    EXPECT_FALSE(Resources::Load<Linked>("Links/B").Ok()) << "the circle is not half-cached";
}

TEST_F(ResourcesTest, LoadingATypeWithoutAnyReaderIsAProgrammingError) {
    Write("Configs/Value.json", R"({"value": 1})");
    // The file is there and valid, so the throw comes from the type alone. The cast discards a
    // result that is never looked at.
    EXPECT_THROW(static_cast<void>(Resources::Load<NotReadable>("Configs/Value")), std::logic_error);
    EXPECT_THROW(Resources::RegisterLoader<NotReadable>(nullptr), std::logic_error);
}

TEST_F(ResourcesTest, TooDeepOrNulCarryingTextIsNotValidJson) {
    std::string deep;
    for (int i = 0; i < 200000; ++i)
        deep += R"({"a":)";
    // Each opened brace is closed again, so the text is correct JSON and depth is the one thing
    // left to refuse.
    Write("LevelConfigs/Deep.json", deep + "1" + std::string(200000, '}'));
    // The length of 33 counts 20 characters, the NUL and 12 more. Without it the string would end
    // at the NUL and hold just the first document, which is valid.
    Write("LevelConfigs/Nul.json", std::string("{\"waves\":[\"Wave_A\"]}\0{\"waves\":[]}", 33));
    struct Case {
        const char* name;
        const char* problem;
    };
    constexpr Case cases[] = {{"LevelConfigs/Deep", "nested deeper than"}, {"LevelConfigs/Nul", "NUL byte"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result<Resources::Json> json = Resources::LoadJson(c.name);
        ASSERT_FALSE(json.Ok());
        // Both faults share the general wording for bad JSON and then add their own reason.
        EXPECT_NE(json.ErrorMessage().find("not valid JSON"), std::string::npos) << json.ErrorMessage();
        EXPECT_NE(json.ErrorMessage().find(c.problem), std::string::npos) << json.ErrorMessage();
    }
}
