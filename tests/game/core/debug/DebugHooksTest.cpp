// The developer tools' scene hooks: each acts only in debug mode.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/debug/DebugAddCurrency.h"
#include "game/core/debug/DebugAddDiamonds.h"
#include "game/core/debug/DebugChangeLevel.h"
#include "game/core/debug/DebugObject.h"
#include "game/core/debug/DebugResetData.h"
#include "game/core/debug/DebugTools.h"
#include "game/core/debug/Debug_ReplaceAllMaterials.h"
#include "game/core/debug/FpsBlock.h"
#include "game/records/GameData.h"
#include "game/records/SmallRecords.h"
#include "tests/game/core/save/SaveTestSupport.h"

namespace {

class DebugHooks : public SaveTest {
public:
    // Public because the lambdas in the case table call it through a DebugHooks reference; a test
    // class derived from the fixture could not reach a protected member that way.
    template <class Hook> Hook& Add() { return TestScene().Spawn<Hook>("DebugHook"); }

protected:
    // Sets the mode on the loaded data and saves it. Hooks are spawned after this call, so they
    // find the mode already in place when they start or act.
    DataManager& InMode(bool debugMode) {
        DataManager& data = LoadedManager();
        data.DebugData().DebugMode = debugMode;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(data.SaveDebugData());
        return data;
    }
};

} // namespace

TEST_F(DebugHooks, TheyChangeTheSaveOnlyInDebugMode) {
    // act runs one hook and changed tells whether its effect is there. A predicate must be false
    // for the starting save of 500 coins at level 1, otherwise the run outside debug mode would
    // fail.
    struct Case {
        const char* name;
        std::function<void(DebugHooks&)> act;
        std::function<bool(DataManager&)> changed;
    };
    // Adding -50 coins takes 500 to 450, so negative amounts are allowed. A level change must also
    // open the home screen exactly once, and a level can go from 1 down to 0. The reset is
    // recognised by its request to quit.
    const Case cases[] = {
        {"coins", [](DebugHooks& t) { t.Add<DebugAddCurrency>().AddDebugCoins(-50); },
         [](DataManager& d) { return d.GetCoinsAmount() == 450; }},
        {"gold", [](DebugHooks& t) { t.Add<DebugAddCurrency>().AddDebugGolds(30); },
         [](DataManager& d) { return d.GetGoldsAmount() == 30; }},
        {"diamonds", [](DebugHooks& t) { t.Add<DebugAddDiamonds>().AddDebugDiamonds(7); },
         [](DataManager& d) { return d.GetDiamondsAmount() == 7; }},
        {"level up", [](DebugHooks& t) { t.Add<DebugChangeLevel>().IncreaseLevel(); },
         [](DataManager& d) { return d.GetLevelNumber() == 2 && openHomeCalls == 1; }},
        {"level down", [](DebugHooks& t) { t.Add<DebugChangeLevel>().DecreaseLevel(); },
         [](DataManager& d) { return d.GetLevelNumber() == 0 && openHomeCalls == 1; }},
        {"reset", [](DebugHooks& t) { t.Add<DebugResetData>().ResetData(); },
         [](DataManager& /*d*/) { return engine::Application::IsQuitRequested(); }},
    };
    for (bool debugMode : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (debugMode ? " in debug mode" : " outside debug mode"));
            // Stored preferences, the quit request and the home counter all outlive an iteration.
            // Each is reset here, so that an earlier case cannot satisfy or spoil a later check.
            ASSERT_TRUE(prefs.DeleteAll().Ok());
            ASSERT_TRUE(
                prefs.SetString("game_data", R"({"coinsAmount":500,"levelNumber":1,"totalLevelNumber":1})")
                    .Ok());
            engine::Application::Reset();
            openHomeCalls = 0;
            // Must come after the preferences are written: the data manager loaded next has to
            // start from this save and not from the previous case's values.
            Restart();
            DataManager& data = InMode(debugMode);
            c.act(*this);
            // Compared with the mode itself, so one line demands the change in debug mode and its
            // absence outside it.
            EXPECT_EQ(c.changed(data), debugMode);
            if (!debugMode) {
                EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Warning, "only in debug mode"));
            }
        }
}

TEST_F(DebugHooks, ADebugObjectShowsOnlyInDebugMode) {
    for (bool debugMode : {false, true}) {
        SCOPED_TRACE(debugMode);
        InMode(debugMode);
        EXPECT_EQ(DebugTools::IsDebugModeOn(), debugMode);
        // Spawned after the mode is set and then given one frame, as the object settles its own
        // visibility when it starts.
        DebugObject& marked = Add<DebugObject>();
        Step(1);
        EXPECT_EQ(marked.Owner().ActiveSelf(), debugMode);
    }
}

TEST_F(DebugHooks, MaterialsTakeTheTargetShaderInactiveRenderersIncluded) {
    auto shared = std::make_shared<engine::Material>();
    shared->SetShaderName("Lit");
    engine::SceneObject& hidden = TestScene().CreateObject("Hidden");
    // The renderer uses the shared material itself, so the test can watch the swap through its own
    // pointer.
    hidden.AddComponent<engine::MeshRenderer>().SetSharedMaterial(shared);
    // Inactive on purpose: a search limited to active objects would miss this renderer and leave
    // its shader alone.
    hidden.SetActive(false);
    Debug_ReplaceAllMaterials& tool = Add<Debug_ReplaceAllMaterials>();

    // With no target shader the tool must log an error and leave the materials untouched, instead
    // of giving them an empty shader name.
    tool.SwapAllMeshRenderersMaterials(); // no shader assigned
    EXPECT_TRUE(logCapture.Contains(engine::LogLevel::Error, "Please assign a shader in the inspector!"));
    EXPECT_EQ(shared->ShaderName(), "Lit");

    tool.targetShader = "Unlit";
    tool.SwapAllMeshRenderersMaterials();
    EXPECT_EQ(shared->ShaderName(), "Unlit");
}

TEST_F(DebugHooks, TheFrameRateLabelShowsWholeFramesPerSecondEveryHalfSecond) {
    engine::SceneObject& block = TestScene().CreateObjectWith<engine::RectTransform>("FpsBlock", nullptr);
    engine::Text& label = block.AddComponent<engine::Text>();
    // Inactive while the component is added, so that its label is connected before it is first
    // enabled.
    block.SetActive(false);
    FpsBlock& fps = block.AddComponent<FpsBlock>();
    fps.frameCounter = engine::Handle<engine::Text>(&label);
    block.SetActive(true);
    // Frame times exact in binary: 16 frames of 1/32 s make the half second.
    Step(16, 1.0f / 32);
    // The half second is complete, but the label is filled in on the frame after, so it is still
    // empty.
    EXPECT_EQ(label.GetText(), "");
    Step(1, 1.0f / 32); // shown; this frame is not counted
    // 16 frames in 0.5 s make 32 per second.
    EXPECT_EQ(label.GetText(), "FPS: 32");
    // Enabled again, it measures anew.
    block.SetActive(false);
    // Enabling starts a fresh count: 8 frames of 1/16 s fill the half second and the ninth shows 8
    // / 0.5 = 16. Time or frames kept from before would change that number.
    block.SetActive(true);
    Step(9, 1.0f / 16);
    EXPECT_EQ(label.GetText(), "FPS: 16");
}
