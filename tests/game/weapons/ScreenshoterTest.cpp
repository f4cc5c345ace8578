/*
 * Runs the screenshot tool against small scenes and checks the PNG files it leaves, their names,
 * and the state of the scene afterwards. The fixture points the tool's shared output folder at a
 * temporary one, builds the tool inactive, and clears both setting and folder at the end. Each
 * capture test wires the tool, activates it, then runs frames before reading WrittenFiles.
 */
#include "game/weapons/tools/ScreenshoterCameraController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/armory/cards/CardConfig.h"
#include "game/weapons/core/SkinMaterialHandler.h"
#include "tests/game/weapons/WeaponTest.h"

namespace {

class Screenshoter : public WeaponTest {
protected:
    // The test name in the path keeps tests apart, and the first remove_all clears pictures left
    // by a run that ended early.
    Screenshoter() {
        folder = std::filesystem::temp_directory_path() /
                 ("flak-screenshots-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        ScreenshoterCameraController::SetOutputFolder(folder);
    }
    ~Screenshoter() override {
        // The output folder is set through a static call and would carry over into the next test
        // in the process, so it is emptied before the directory goes.
        ScreenshoterCameraController::SetOutputFolder({});
        std::filesystem::remove_all(folder);
    }
    ScreenshoterCameraController& Tool(std::shared_ptr<const CardConfig> card) {
        engine::SceneObject& root = TestScene().CreateObject("Screenshoter");
        // Inactive until the test turns it on, so the tool does not start before its camera, card
        // and size are filled in. The card may be null.
        root.SetActive(false);
        auto& tool = root.AddComponent<ScreenshoterCameraController>();
        tool.cam = TestScene().CreateObject("Camera").AddComponent<engine::Camera>();
        tool.cardConfig = std::move(card);
        tool.screenshotWidth = 8;
        tool.screenshotHeight = 4;
        return tool;
    }
    std::filesystem::path folder;
};

} // namespace

TEST_F(Screenshoter, ACardWithThreeSkinsYieldsThreeNumberedPicturesInTheOutputFolder) {
    auto card = std::make_shared<CardConfig>();
    for (int i = 0; i < 3; ++i) {
        CardSkinConfig skin;
        skin.IsOneMaterialForAll = true;
        skin.material = engine::Material::Create("skin" + std::to_string(i));
        card->cardSkinConfigs.push_back(skin);
    }
    ScreenshoterCameraController& tool = Tool(card);
    auto& handler = TestScene().CreateObject("Gun").AddComponent<SkinMaterialHandler>();
    auto& renderer = handler.Owner().AddComponent<engine::MeshRenderer>();
    handler.meshRenderers = {engine::Handle<engine::MeshRenderer>(&renderer)};
    tool.skinMaterialHandlers = {engine::Handle<SkinMaterialHandler>(&handler)};
    tool.Owner().SetActive(true);
    Frames(60);
    ASSERT_EQ(tool.WrittenFiles().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto path = folder / ("Screenshot_Double_Gun_" + std::to_string(i) + ".png");
        EXPECT_EQ(tool.WrittenFiles()[static_cast<std::size_t>(i)], path);
        auto picture = engine::Picture::ReadPngFile(path.string());
        ASSERT_TRUE(picture.Ok()) << picture.ErrorMessage();
        EXPECT_EQ(picture.Value().Width(), 8);
        EXPECT_EQ(picture.Value().GetPixel(0, 0).a, 0); // transparent background
    }
    // The skins are applied in order, and the last one stays on the renderer.
    EXPECT_EQ(renderer.SharedMaterial(), card->cardSkinConfigs[2].material);
    EXPECT_TRUE(sceneManager.FindObjectByName("TempCamera") == nullptr);
}

TEST_F(Screenshoter, ObjectNamesCannotLeadAPictureOutOfTheOutputFolder) {
    struct Case {
        const char* name;
        const char* part;
    };
    // Slashes, the drive colon and the dots in these rows are dropped, so "C:\x" gives "Cx"; a
    // name with nothing left, such as "..", becomes "_".
    const Case cases[] = {{"Gun", "Gun"},    {"../../etc/passwd", "etcpasswd"},
                          {"a/b\\c", "abc"}, {"..", "_"},
                          {"...x", "x"},     {"", "_"},
                          {"C:\\x", "Cx"},   {"ok..name", "okname"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScreenshoterCameraController::SafeFileNamePart(c.name), c.part);
    }
    ScreenshoterCameraController& tool = Tool(nullptr);
    engine::SceneObject& target = TestScene().CreateObject("../escape");
    tool.Owner().SetActive(true);
    tool.StartRoutine(tool.CaptureMoveAndReset({engine::Handle<engine::SceneObject>(&target)}));
    Frames(30);
    ASSERT_EQ(tool.WrittenFiles().size(), 1u);
    EXPECT_EQ(tool.WrittenFiles()[0], folder / "Screenshot_escape_0.png");
}

TEST_F(Screenshoter, WithoutAnOutputFolderNothingIsWritten) {
    // Replaces the folder set by the fixture's constructor; the capture is still started and given
    // 30 frames, but must write no file.
    ScreenshoterCameraController::SetOutputFolder({});
    ScreenshoterCameraController& tool = Tool(nullptr);
    tool.Owner().SetActive(true);
    tool.StartRoutine(tool.CaptureCurrentScene(0));
    Frames(30);
    EXPECT_TRUE(tool.WrittenFiles().empty());
}
