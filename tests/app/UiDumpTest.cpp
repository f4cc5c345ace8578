#include "app/UiDump.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/hud/PointerIcon.h"
#include "tests/support/EngineTest.h"

namespace {

class UiDump : public EngineTest {
protected:
    engine::SceneObject& Ui(const std::string& name, engine::SceneObject* parent) {
        return TestScene().CreateObjectWith<engine::RectTransform>(name, parent);
    }
};

} // namespace

TEST_F(UiDump, ListsTheVisibleWidgetsWithTheirTextsAndWhetherButtonsTakeATap) {
    TestScene().CreateObject("GameManager"); // not UI: left out
    engine::SceneObject& holder = TestScene().CreateObject("Holder");
    engine::SceneObject& canvas = Ui("Canvas", &holder); // UI under an object that is not
    canvas.AddComponent<engine::Canvas>();
    engine::SceneObject& page = Ui("Page", &canvas);
    Ui("Title", &page).AddComponent<engine::Text>().SetText("<b>Mission</b> 3");
    engine::SceneObject& play = Ui("Play", &page);
    play.AddComponent<engine::Image>();
    play.AddComponent<engine::Button>();
    engine::SceneObject& locked = Ui("Locked", &page);
    locked.AddComponent<engine::Button>().SetInteractable(false);
    engine::SceneObject& greyed = Ui("Greyed", &page);
    greyed.AddComponent<engine::CanvasGroup>().SetInteractable(false);
    Ui("Inner", &greyed).AddComponent<engine::Button>();
    engine::SceneObject& hidden = Ui("Hidden", &canvas);
    Ui("Secret", &hidden).AddComponent<engine::Text>().SetText("not shown");
    hidden.SetActive(false);

    const std::vector<std::string> expected = {
        "Canvas",
        "  Page",
        "    Title \"Mission 3\"",
        "    Play [button]",
        "    Locked [button, not interactable]",
        "    Greyed",
        "      Inner [button, not interactable]",
    };
    EXPECT_EQ(VisibleUiLines(sceneManager), expected);
}

TEST_F(UiDump, WritesLineBreaksOfATextAsBackslashNAndWhetherARadarPointerIsShown) {
    engine::SceneObject& canvas = Ui("Canvas", nullptr);
    canvas.AddComponent<engine::Canvas>();
    Ui("Banner", &canvas).AddComponent<engine::Text>().SetText("NEW WAVE\n1 of 2");
    Ui("Near", &canvas).AddComponent<PointerIcon>();
    Ui("Far", &canvas).AddComponent<PointerIcon>().Show();

    const std::vector<std::string> expected = {
        "Canvas",
        "  Banner \"NEW WAVE\\n1 of 2\"",
        "  Near [pointer hidden]",
        "  Far [pointer shown]",
    };
    EXPECT_EQ(VisibleUiLines(sceneManager), expected);
}
