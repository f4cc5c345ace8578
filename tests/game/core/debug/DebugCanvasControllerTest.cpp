/*
 * Tests the debug canvas, meaning its panel, its pages and its see-through button, together with a
 * material recolouring component, the simulated game manager and the debug manager's particles.
 * The fixture spawns the controller and connects it to a panel, two labels and three pages before
 * a frame has run. One Step is then enough to see the state that the controller sets up when it
 * starts.
 */
#include "game/core/debug/DebugCanvasController.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/debug/DebugManager.h"
#include "game/core/debug/GameManagerSimulation.h"
#include "game/core/debug/MaterialBehaviour.h"
#include "tests/game/core/debug/DebugSettingsFixture.h"

using namespace engine;

namespace {

class DebugCanvasControllerTest : public DebugSettingsTest {
protected:
    // The controller is already spawned when this body runs, although it is declared further down,
    // because member initialisers run before the constructor's body.
    DebugCanvasControllerTest() {
        controller.settingsPanel = Handle<SceneObject>(&TestScene().CreateObject("Panel"));
        controller.openText = Handle<Text>(&Label("Open"));
        controller.closeText = Handle<Text>(&Label("Close"));
        for (const char* page : {"Page0", "Page1", "Page2"}) {
            controller.settingsViews.emplace_back(&TestScene().CreateObject(page));
        }
    }
    Text& Label(std::string name) {
        Text& text =
            TestScene().CreateObjectWith<RectTransform>(std::move(name), nullptr).AddComponent<Text>();
        // The red, green and blue values all differ, so a change that should touch only alpha
        // cannot alter or swap them unnoticed.
        text.SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
        return text;
    }
    // One flag per page in the order of settingsViews, so a single comparison shows both the open
    // page and that the others are hidden.
    std::vector<bool> PagesShown() const {
        std::vector<bool> shown;
        for (const auto& page : controller.settingsViews)
            shown.push_back(page->ActiveSelf());
        return shown;
    }
    // Needs all three signs at once: panel shown, open label hidden, close label shown. A false
    // answer does not prove that the panel is closed, which is why the tests check the panel
    // itself for that.
    bool PanelOpen() const {
        return controller.settingsPanel->ActiveSelf() && !controller.openText->Owner().ActiveSelf() &&
               controller.closeText->Owner().ActiveSelf();
    }

    DebugCanvasController& controller = TestScene().Spawn<DebugCanvasController>("DebugCanvas");
};

} // namespace

TEST_F(DebugCanvasControllerTest, StartsHiddenOnTheFirstPageAndTogglesThePanel) {
    Step(1);
    EXPECT_FALSE(controller.settingsPanel->ActiveSelf());
    EXPECT_TRUE(controller.openText->Owner().ActiveSelf());
    EXPECT_FALSE(controller.closeText->Owner().ActiveSelf());
    EXPECT_EQ(PagesShown(), (std::vector<bool>{true, false, false}));

    controller.PanelToggleClicked();
    EXPECT_TRUE(PanelOpen());
    controller.PanelToggleClicked();
    EXPECT_FALSE(controller.settingsPanel->ActiveSelf());

    controller.OpenView(2);
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, true}));
    // The pages are numbered 0 to 2. An index past the end hides the current page as well, instead
    // of leaving it open.
    controller.OpenView(5); // no such page: all hidden
    EXPECT_EQ(PagesShown(), (std::vector<bool>{false, false, false}));
}

TEST_F(DebugCanvasControllerTest, TransparentButtonKeepsTheLabelColoursAndSetsTheirAlpha) {
    controller.TransparentDebugMenuOpenCloseButton(true);
    EXPECT_EQ(controller.openText->GetColor(), Color(1.0f, 0.5f, 0.0f, 0.0f));
    EXPECT_EQ(controller.closeText->GetColor(), Color(1.0f, 0.5f, 0.0f, 0.0f));
    controller.TransparentDebugMenuOpenCloseButton(false);
    // Turning transparency off sets alpha to 1 and again leaves the colour as it was.
    EXPECT_EQ(controller.openText->GetColor(), Color(1.0f, 0.5f, 0.0f, 1.0f));
}

TEST_F(DebugCanvasControllerTest, MaterialBehaviourRecoloursItsOwnMaterialOnlyForAKnownIndex) {
    SceneObject& cube = TestScene().CreateObject("Cube");
    auto& renderer = cube.AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>("Shared");
    renderer.SetSharedMaterial(shared);
    auto& behaviour = cube.AddComponent<MaterialBehaviour>();
    // Two colours make 0 and 1 the known indices; 2 and -1, tried below, lie just outside either
    // end.
    behaviour.colors = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};

    behaviour.SetMaterial(1);
    // GetMaterial gives the renderer's own material, so the new colour shows here and not on the
    // shared one.
    EXPECT_EQ(renderer.GetMaterial()->GetColor(), Color(0, 0, 1, 1));
    EXPECT_NE(shared->GetColor(), Color(0, 0, 1, 1)); // the shared material is left alone
    behaviour.SetMaterial(2);
    behaviour.SetMaterial(-1);
    // Still the blue of index 1, so the unknown indices neither changed nor reset the colour.
    EXPECT_EQ(renderer.GetMaterial()->GetColor(), Color(0, 0, 1, 1));
}

TEST_F(DebugCanvasControllerTest, TheSimulatedGameManagerBuildsTheDebugPanelWhenItStarts) {
    // Stored as on while the toggle is declared off, so a true value at the end must have come
    // from the store.
    ASSERT_TRUE(prefs.SetInt("dbg_fog", 1));
    SettingsItemScript& fog = DeclareToggle("dbg_fog", false);
    TestScene().Spawn<DebugManager>("DebugManager");
    TestScene().Spawn<GameManagerSimulation>("Game");
    // The test never calls InitDebug; the game manager's start within this frame has to bring the
    // setting up.
    Step(1);
    EXPECT_TRUE(fog.currentValueBool);
}

TEST_F(DebugCanvasControllerTest, EmittedParticleIsDestroyedAfterItsDuration) {
    // The duration is set in the template, so the emitted copy brings its own lifetime of 0.5 s.
    sceneManager.RegisterTemplate(
        "Spark", [](SceneObject& root) { root.AddComponent<ParticleSystem>().SetDuration(0.5f); });
    SceneObject& container = TestScene().CreateObject("Particles");
    DebugManager& manager = TestScene().Spawn<DebugManager>("DebugManager");
    // The manager names the particle by its template's name, which must be registered before
    // EmitParticle is called.
    manager.particle = "Spark";
    manager.particleContainer = Handle<SceneObject>(&container);
    manager.EmitParticle();
    ASSERT_EQ(container.GetTransform().ChildCount(), 1);
    Step(20, 0.02f); // 0.4 s
    EXPECT_EQ(container.GetTransform().ChildCount(), 1);
    // 30 frames of 0.02 s make 0.6 s in all, past the 0.5 s duration.
    Step(10, 0.02f);
    EXPECT_EQ(container.GetTransform().ChildCount(), 0);
}
