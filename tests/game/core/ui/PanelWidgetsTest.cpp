/*
 * Exercises several small interface components through the engine's normal life cycle. Most tests
 * build the component on an inactive object, fill in its public fields, activate it and step
 * frames, because the components read those fields when they are activated or started. The results
 * are read from the scene itself, such as positions, texts, active flags and materials. Network
 * state, registered services and recorded camera calls live outside the single component, so the
 * tests set or clear them explicitly.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/services/GameServices.h"
#include "game/core/services/IBattleCamera.h"
#include "game/core/ui/InspectorAttributes.h"
#include "game/core/ui/UI_BaseInfo.h"
#include "game/core/ui/effects/CameraLayerFarClipSetter.h"
#include "game/core/ui/effects/GrayscaleMask.h"
#include "game/core/ui/popups/NoInternetPopup.h"
#include "tests/game/core/ui/UITestSupport.h"

using namespace engine;

namespace {

constexpr const char* SeparatorTemplate = "Separator";

class PanelWidgetsTest : public ui_test::UITest {
protected:
    // The separator template is 4 wide, and the expected positions in the layout test rest on that
    // width.
    PanelWidgetsTest() {
        sceneManager.RegisterTemplateWith<RectTransform>(SeparatorTemplate, [](SceneObject& root) {
            root.GetTransformAs<RectTransform>().SetSizeDelta({4, 30});
            root.AddComponent<Image>();
        });
    }
    // The reachability set by SetOnline belongs to the application and not to the fixture; without
    // the reset a test that ends offline could affect the next one.
    ~PanelWidgetsTest() override { Application::Reset(); }

    static void SetOnline(bool online) {
        Application::SetInternetReachability(online ? NetworkReachability::ReachableViaLocalArea
                                                    : NetworkReachability::NotReachable);
    }
};

struct ClipCall {
    LayerMask layers;
    float distance = 0.0f;
};
// Kept outside the test because a class declared inside a function cannot use that function's
// automatic variables. It lasts for the whole run, so it has to be cleared before use.
std::vector<ClipCall> clipCalls;

} // namespace

TEST_F(PanelWidgetsTest, BaseInfoLaysOneSeparatorPerSegmentFromMinusHalfItsWidth) {
    UI_BaseInfo& info = MakeInactive<UI_BaseInfo>("BaseInfo");
    Slider& slider = Make<Slider>("Loot", &info.Owner(), {}, {300, 40});
    info.baseSlider = Handle<Slider>(&slider);
    info.separatorAmount = 3;
    info.separatorTemplate = SeparatorTemplate;
    Activate(info);
    Step(1);
    // The slider is made without children of its own, so what is found below it are the
    // separators, in the order they were added.
    std::vector<float> xs;
    for (Transform* child : slider.GetTransform().Children())
        xs.push_back(dynamic_cast<RectTransform*>(child)->AnchoredPosition().x);
    ASSERT_EQ(xs.size(), 3u);
    // The first lies at minus half the separator's width, 4 / 2 = 2. The others follow at steps of
    // 99, slightly less than a third of the slider's 300.
    EXPECT_FLOAT_EQ(xs[0], -2.0f);
    EXPECT_FLOAT_EQ(xs[1], 97.0f);
    EXPECT_FLOAT_EQ(xs[2], 196.0f);
}

TEST_F(PanelWidgetsTest, BaseInfoShowsTheTitleTheRewardOnlyWithASpriteAndItsSlider) {
    UI_BaseInfo& info = MakeInactive<UI_BaseInfo>("BaseInfo");
    Text& title = Make<Text>("Title", &info.Owner());
    Slider& slider = Make<Slider>("Loot", &info.Owner(), {}, {300, 40});
    RectTransform& reward = MakeRect("Reward", &info.Owner());
    Image& icon = Make<Image>("Icon", &reward.Owner());
    Text& caption = Make<Text>("Caption", &reward.Owner());
    info.baseInfoText = Handle<Text>(&title);
    info.baseSlider = Handle<Slider>(&slider);
    info.rewardContainer = Handle<SceneObject>(&reward.Owner());
    info.rewardIcon = Handle<Image>(&icon);
    info.rewardTitle = Handle<Text>(&caption);
    Activate(info);

    // The number 4 does not appear in the title, which is built from the name alone.
    info.SetBaseInfo(4, "Iron Fort", "chest_icon", "Chest");
    EXPECT_EQ(title.GetText(), "Base Iron Fort");
    EXPECT_TRUE(reward.Owner().ActiveSelf());
    EXPECT_EQ(icon.Sprite(), "chest_icon");
    EXPECT_EQ(caption.GetText(), "Chest");
    // An empty sprite hides the whole reward container, icon and caption together.
    info.SetBaseInfo(5, "Sand Camp", "", "");
    EXPECT_FALSE(reward.Owner().ActiveSelf());

    info.UpdateSliderValue(0.4f, 0.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.4f);
    info.UpdateSliderValue(0.9f, 5.0f); // half a second, whatever the time
    // 15 steps land inside the half-second move, and the 17 after them carry it past its end. Had
    // the given 5 s been used, the value would still be short of 0.9 then.
    Step(15);
    EXPECT_GT(slider.Value(), 0.4f);
    EXPECT_LT(slider.Value(), 0.9f);
    Step(17);
    EXPECT_FLOAT_EQ(slider.Value(), 0.9f);
    info.UpdateSliderValue(0.2f, 1.0f);
    Step(5);
    info.UpdateSliderValue(0.6f, 0.0f); // an immediate value stops the running move
    // Longer than the interrupted move towards 0.2 would have needed, so one still running would
    // have overwritten the 0.6 by now.
    Step(40);
    EXPECT_FLOAT_EQ(slider.Value(), 0.6f);
}

TEST_F(PanelWidgetsTest, TheNoInternetContentShowsExactlyWhileOfflineCheckedEverySecond) {
    // Set before the popup is activated, since activation makes the first check.
    SetOnline(false);
    NoInternetPopup& popup = MakeInactive<NoInternetPopup>("NoInternet");
    SceneObject& content = MakeRect("Content", &popup.Owner()).Owner();
    popup.popupContent = Handle<SceneObject>(&content);
    Activate(popup);
    EXPECT_TRUE(content.ActiveSelf()); // checked at once

    SetOnline(true);
    Step(30);
    EXPECT_TRUE(content.ActiveSelf()); // not checked again yet
    // Together with the 30 steps before, this takes the popup just past one second, when the next
    // check is due.
    Step(32);
    EXPECT_FALSE(content.ActiveSelf());

    // Hidden and shown again, it goes on checking.
    popup.Owner().SetActive(false);
    popup.Owner().SetActive(true);
    SetOnline(false);
    // The content was hidden when the popup went off, so it can only appear if the repeated check
    // was started again on activation.
    Step(62);
    EXPECT_TRUE(content.ActiveSelf());

    SetOnline(true);
    // A direct call updates the content immediately, with no frame in between.
    popup.CheckState();
    EXPECT_FALSE(content.ActiveSelf());
}

TEST_F(PanelWidgetsTest, AGreyMaskGreysEveryGraphicBelowWhileEnabledAndGivesTheirOwnMaterialsBack) {
    GrayscaleMask& mask = MakeInactive<GrayscaleMask>("Locked");
    // This graphic sits on the mask's own object and has to turn grey along with those below it.
    Image& own = mask.Owner().AddComponent<Image>();
    mask.Owner().AddComponent<Mask>();
    mask.grayscaleShader = "UI/Grey";
    Image& child = Make<Image>("Icon", &mask.Owner());
    Text& hidden = Make<Text>("Hint", &mask.Owner());
    // Switched off before the mask is enabled: graphics on inactive objects must be found too, or
    // they would appear in colour when shown later.
    hidden.Owner().SetActive(false);
    const auto iconMaterial = Material::Create("IconMaterial", "UI/Default");
    child.SetMaterial(iconMaterial);
    const std::vector<Graphic*> graphics{&own, &child, &hidden};

    // The second round shows that a new grey material is made after the first was dropped, and
    // that the materials remembered for giving back are the graphics' own and not the grey one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        mask.Owner().SetActive(true);
        ASSERT_NE(mask.grayscaleMaterial, nullptr);
        EXPECT_EQ(mask.grayscaleMaterial->ShaderName(), "UI/Grey");
        EXPECT_FLOAT_EQ(mask.grayscaleMaterial->GetFloat("_Progress"), 0.0f);
        for (Graphic* g : graphics)
            EXPECT_EQ(g->GetMaterial(), mask.grayscaleMaterial);

        mask.Owner().SetActive(false);
        EXPECT_EQ(mask.grayscaleMaterial, nullptr);
        // A graphic that had no material gets null back and no substitute, while the icon gets
        // back the very material it was given.
        EXPECT_EQ(own.GetMaterial(), nullptr);
        EXPECT_EQ(child.GetMaterial(), iconMaterial);
        EXPECT_EQ(hidden.GetMaterial(), nullptr);
    }
}

TEST_F(PanelWidgetsTest, TheFarClipSetterAsksTheBattleCameraWhenThereIsOne) {
    CameraLayerFarClipSetter& first = MakeInactive<CameraLayerFarClipSetter>("Clouds");
    first.layersToOverrideClipDistance = LayerMask(1 << 9);
    first.cullDistance = 800.0f;
    Activate(first);
    Step(1); // no battle camera: nothing happens

    clipCalls.clear();
    // Stands in for the battle camera and records each request. It returns no Camera, so the
    // setter has to work through the override call alone.
    struct RecordingBattleCamera final : IBattleCamera {
        Camera* BattleCamera() const override { return nullptr; }
        bool OverrideClipDistancesByLayers(LayerMask layers, float distance) override {
            clipCalls.push_back({layers, distance});
            return true;
        }
    } battleCamera;
    GameServices::Register<IBattleCamera>(battleCamera);
    CameraLayerFarClipSetter& second = MakeInactive<CameraLayerFarClipSetter>("Islands");
    second.layersToOverrideClipDistance = LayerMask(1 << 10);
    second.cullDistance = 1200.0f;
    Activate(second);
    Step(1);
    // A single call, from the second setter. The first found no battle camera on its start and
    // does not ask again in the frame after one is registered.
    ASSERT_EQ(clipCalls.size(), 1u);
    EXPECT_EQ(clipCalls[0].layers.value, 1 << 10);
    EXPECT_FLOAT_EQ(clipCalls[0].distance, 1200.0f);
}

TEST_F(PanelWidgetsTest, TheUnfinishedSpacerDecorationCannotBeMade) {
    // Constructing it throws, whatever the size. The constant below can still be read because that
    // needs no object.
    EXPECT_THROW(SpacerAttribute(12.0f), std::logic_error);
    EXPECT_EQ(MediumSpacerAttribute::SIZE, 20);
}
