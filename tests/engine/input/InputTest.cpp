/*
 * Feeds touches, mouse events and wheel steps into an Input and checks which UI widget or world
 * object receives them. Injected events wait until Step or ProcessEvents handles them, while Click
 * and ClickWidget deliver a whole tap before they return. Buttons made by the fixture record their
 * names in a shared list and probe components log the raw pointer events, so the tests compare
 * these records with the expected order. Screen positions come from ScreenAt, which lets the tests
 * speak in canvas coordinates centred on the screen.
 */
#include "engine/input/Input.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/IWorldRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Records the pointer events its object receives.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnPointerClick(PointerEventData&) override {
        log.push_back("click");
        // Thrown after the entry is logged, so the log shows the click even when the handler
        // fails.
        if (throwOnClick) throw std::runtime_error("broken handler");
    }
    void OnPointerEnter(PointerEventData&) override { log.push_back("enter"); }
    void OnPointerExit(PointerEventData&) override { log.push_back("exit"); }
    std::vector<std::string> log;
    bool throwOnClick = false;
};

class InputTest : public UiTest {
public:
    // A button with an image as its hit area; counts its clicks in `clicks` under its name.
    Button& MakeButton(const std::string& name, SceneObject& parent, Vector2 center = {},
                       Vector2 size = {200, 100}) {
        Image& image = Make<Image>(name, parent, center, size);
        Button& button = image.Owner().AddComponent<Button>();
        // The image doubles as the button's target graphic, which lets a test reach it later
        // through TargetGraphic() and switch off its raycasts.
        button.SetTargetGraphic(&image);
        // The callback owns a copy of the name, as the caller's string may be a temporary, and the
        // fixture holds the subscription beyond this call.
        subscriptions.Add(button.OnClick().Subscribe([this, name] { clicks.push_back(name); }));
        return button;
    }

protected:
    Input input;
    std::vector<std::string> clicks;
    // Declared last and so destroyed first, before the click list its callbacks write to.
    SubscriptionSet subscriptions;
};

// Each case builds two overlapping buttons, A first and B, then taps their common centre.
struct HitCase {
    const char* name;
    // A plain function pointer, so a builder can capture nothing and gets the fixture as an
    // argument instead.
    void (*build)(InputTest& test, Canvas& canvas, Button& a, Button& b);
    // Names of the buttons that must fire, in order; empty when something on top absorbs the tap.
    std::vector<std::string> clicked;
};

TEST_F(InputTest, AClickReachesTheTopMostInteractableButton) {
    const HitCase cases[] = {
        {"the later sibling is on top", [](InputTest&, Canvas&, Button&, Button&) {}, {"B"}},
        {"moving a button last draws it on top",
         [](InputTest&, Canvas&, Button& a, Button&) { a.GetTransform().SetAsLastSibling(); },
         {"A"}},
        {"a canvas with a higher sorting order is on top",
         [](InputTest& t, Canvas&, Button& a, Button&) {
             auto& test = t;
             Canvas& above = test.MakeCanvas("Above", 5);
             a.GetTransform().SetParent(&above.GetTransform(), false);
         },
         {"A"}},
        {"a group that lets rays through",
         [](InputTest&, Canvas&, Button&, Button& b) {
             // With B's group out of the way of rays, the tap falls through to A, which lies
             // underneath.
             b.Owner().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         {"A"}},
        {"a group above that lets rays through",
         [](InputTest& t, Canvas& canvas, Button&, Button& b) {
             auto& test = t;
             RectTransform& holder = test.MakeRect("Holder", canvas.Owner(), {}, {10, 10});
             holder.Owner().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
             b.GetTransform().SetParent(&holder, true);
         },
         {"A"}},
        {"an inactive parent",
         [](InputTest& t, Canvas& canvas, Button&, Button& b) {
             auto& test = t;
             RectTransform& holder = test.MakeRect("Holder", canvas.Owner(), {}, {10, 10});
             b.GetTransform().SetParent(&holder, true);
             holder.Owner().SetActive(false);
         },
         {"A"}},
        {"a mask elsewhere clips the button away",
         [](InputTest& t, Canvas& canvas, Button&, Button& b) {
             // The mask covers 375 to 425 on both axes, far from the tap at (10, 5), so B cannot
             // be hit there although its own rectangle contains the point.
             RectTransform& mask = t.MakeRect("Mask", canvas.Owner(), {400, 400}, {50, 50});
             mask.Owner().AddComponent<RectMask2D>();
             b.GetTransform().SetParent(&mask, true);
         },
         {"A"}},
        {"a disabled raycast target",
         [](InputTest&, Canvas&, Button&, Button& b) { b.TargetGraphic()->SetRaycastTarget(false); },
         {"A"}},
        {"a disabled image",
         [](InputTest&, Canvas&, Button&, Button& b) { b.TargetGraphic()->SetEnabled(false); },
         {"A"}},
        {"a non-interactable button on top still blocks",
         [](InputTest&, Canvas&, Button&, Button& b) { b.SetInteractable(false); },
         {}},
        {"a group that is not interactable still blocks",
         [](InputTest&, Canvas&, Button&, Button& b) {
             // Unlike a group that stops blocking raycasts, this one is still hit: the tap ends at
             // B without a click and never falls through to A.
             b.Owner().AddComponent<CanvasGroup>().SetInteractable(false);
         },
         {}},
        {"a label on top passes the click to its button",
         [](InputTest& t, Canvas&, Button&, Button& b) {
             auto& test = t;
             // The label spans -5 to 45 across and 0 to 20 up in canvas coordinates, so the tap at
             // (10, 5) lands on it and must still count for B.
             test.Make<Text>("Label", b.Owner(), {}, {50, 20}).SetText("OK");
         },
         {"B"}},
        {"a plain panel on top takes the click",
         [](InputTest& t, Canvas& canvas, Button&, Button&) {
             auto& test = t;
             // Added to the same canvas after both buttons and large enough to cover them, so it
             // takes the tap though it has no click handler.
             test.Make<Image>("Panel", canvas.Owner(), {}, {1000, 1000});
         },
         {}},
        {"a nested canvas that overrides sorting lifts a button above an overlay",
         [](InputTest& t, Canvas&, Button& a, Button&) {
             auto& test = t;
             Canvas& overlay = test.MakeCanvas("Overlay", 1);
             test.Make<Image>("Blocker", overlay.Owner(), {}, {1000, 1000});
             // A gets a canvas of its own with sorting order 3, above the overlay's 1. Without the
             // override, the blocker that covers both buttons would take the tap.
             Canvas& lifted = a.Owner().AddComponent<Canvas>();
             lifted.SetOverrideSorting(true);
             lifted.SetSortingOrder(3);
             a.Owner().AddComponent<GraphicRaycaster>();
         },
         {"A"}},
        {"a disabled nested canvas hides its buttons",
         [](InputTest&, Canvas&, Button&, Button& b) { b.Owner().AddComponent<Canvas>().SetEnabled(false); },
         {"A"}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = MakeCanvas("Canvas");
        Button& a = MakeButton("A", canvas.Owner(), {0, 0});
        Button& b = MakeButton("B", canvas.Owner(), {20, 10});
        c.build(*this, canvas, a, b);
        // The fixture lives for the whole table, so clicks of the previous case are still in the
        // list.
        clicks.clear();
        // A covers -100 to 100 across and -50 to 50 up; B covers -80 to 120 and -40 to 60. The tap
        // lies midway between their centres, inside both.
        input.Click(ScreenAt({10, 5}));
        EXPECT_EQ(clicks, c.clicked);
        // Clear the stage for the next case.
        for (Canvas* old : sceneManager.FindObjectsOfType<Canvas>())
            if (old->IsRootCanvas()) old->Owner().Destroy();
        // Only root canvases were destroyed, since nested ones belong to a root's hierarchy. A
        // frame runs before the next case builds at the same place.
        Step(1);
    }
}

TEST_F(InputTest, ClickWidgetClicksOnlyWhatATapWouldReach) {
    Canvas& canvas = MakeCanvas();
    RectTransform& menu = MakeRect("Menu", canvas.Owner(), {}, {1080, 1920});
    Button& play = MakeButton("Play", menu.Owner(), {0, -300});
    Make<Text>("Caption", play.Owner(), {}, {150, 60}).SetText("Play");

    EXPECT_TRUE(input.ClickWidget(play));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));

    // A popup fading in over the menu: its group blocks the tap whatever its alpha.
    Canvas& popups = MakeCanvas("Popups", 10);
    // The popup fills the 1080 by 1920 area on a canvas with sorting order 10, so it lies over the
    // menu button.
    RectTransform& popup = MakeRect("Popup", popups.Owner(), {}, {1080, 1920});
    // Its backdrop closes it when tapped; ClickWidget on the menu's button must not tap it.
    MakeButton("Backdrop", popup.Owner(), {}, {1080, 1920});
    auto& fade = popup.Owner().AddComponent<CanvasGroup>();
    fade.SetAlpha(0.1f);
    clicks.clear();
    EXPECT_FALSE(input.ClickWidget(play));
    EXPECT_TRUE(clicks.empty());
    // The popup is still in front at alpha 0.1; only its group has stopped blocking, and that
    // alone lets the tap reach Play again.
    fade.SetBlocksRaycasts(false);
    EXPECT_TRUE(input.ClickWidget(play));

    // A button of an inactive view, and a button that is not interactable.
    menu.Owner().SetActive(false);
    EXPECT_FALSE(input.ClickWidget(play));
    // The menu is made active again first, so the refusal below can only come from the button not
    // being interactable.
    menu.Owner().SetActive(true);
    play.SetInteractable(false);
    EXPECT_FALSE(input.ClickWidget(play));
    // The list was cleared after the popup appeared, so this one entry is the click made once the
    // group let rays through. The refused calls added nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play"}));
}

TEST_F(InputTest, ACameraCanvasTakesTapsWhereItsCameraShowsIt) {
    Camera& camera = TestScene().Spawn<Camera>("UI Camera");
    // The camera stands away from the origin and is turned, so a conversion that ignored its pose
    // would put the button elsewhere.
    camera.GetTransform().SetPositionAndRotation({5, 1, -20}, Quaternion::Euler(0, 30, 0));
    Canvas& canvas = MakeCanvas();
    canvas.SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(10);
    Button& button = MakeButton("Button", canvas.Owner(), {-300, 500}, {100, 100});
    Step(1);

    std::optional<Vector2> point = input.WidgetScreenPoint(button);
    ASSERT_TRUE(point);
    ExpectNear(*point, ScreenAt({-300, 500}), 0.05f);
    EXPECT_TRUE(input.ClickWidget(button));
    // The button is 100 wide, so its edge is 50 from the centre: an offset of 45 hits and one of
    // 55 misses. With ClickWidget before, that makes two clicks.
    input.Click(ScreenAt({-300 + 45, 500 - 45}));
    input.Click(ScreenAt({-300 + 55, 500}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button", "Button"}));
    std::vector<RaycastResult> hits = input.RaycastAll(ScreenAt({-300, 500}));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].eventCamera.Get(), &camera);
    // The hit reports the plane distance of the canvas, even for a point away from the middle of
    // the view.
    EXPECT_NEAR(hits[0].distance, 10, 1e-3f);
}

TEST_F(InputTest, MovingPastTheDragThresholdIsNotAClick) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton("Button", canvas.Owner(), {}, {400, 400});
    auto& probe = button.Owner().AddComponent<PointerProbe>();

    input.InjectTouchDown(0, ScreenAt({0, 0}));
    input.InjectTouchMove(0, ScreenAt({6, 0}));
    input.InjectTouchUp(0, ScreenAt({6, 0}));
    Step(1);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"})) << "a small jitter is still a tap";

    input.InjectTouchDown(0, ScreenAt({0, 0}));
    input.InjectTouchMove(0, ScreenAt({0, 30}));
    // The finger returns to where it started and never leaves the 400 by 400 button, yet having
    // moved 30 away it no longer counts as a tap.
    input.InjectTouchMove(0, ScreenAt({0, 0}));
    input.InjectTouchUp(0, ScreenAt({0, 0}));
    Step(1);
    EXPECT_EQ(clicks.size(), 1u);

    // Released somewhere else.
    input.InjectTouchDown(0, ScreenAt({0, 0}));
    // The button ends 200 above its centre, so a release at 500 is well outside it.
    input.InjectTouchUp(0, ScreenAt({0, 500}));
    Step(1);
    EXPECT_EQ(clicks.size(), 1u);
    // Three gestures in a row. The tap gives enter, down, up, click, exit; the drag gives the same
    // without the click. In the last one the finger leaves before it lifts, so exit precedes up,
    // and up still goes to the object that was pressed.
    EXPECT_EQ(probe.log, (std::vector<std::string>{"enter", "down", "up", "click", "exit", "enter", "down",
                                                   "up", "exit", "enter", "down", "exit", "up"}));
    // The release outside must not leave the button stuck in its pressed look.
    EXPECT_EQ(button.CurrentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(InputTest, DragsScrollAScrollViewInsteadOfClickingItsItems) {
    Canvas& canvas = MakeCanvas();
    auto& scroll = Make<ScrollRect>("Scroll", canvas.Owner(), {}, {400, 400});
    Make<Image>("Background", scroll.Owner(), {}, {400, 400});
    RectTransform& content = MakeRect("Content", scroll.Owner(), {}, {400, 2000});
    // Anchors and pivot sit at the top edge, so an anchored y of 0 shows the start of the list and
    // a growing y moves the content up.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    Button& item = MakeButton("Item", content.Owner(), {}, {300, 150});
    item.GetComponent<Image>()->GetRectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    item.GetComponent<Image>()->GetRectTransform().SetAnchoredPosition({0, -100});
    // The view's top edge is at y 200 and the item sits 100 below it, which puts the item at y 100
    // on the canvas.
    const Vector2 onItem = ScreenAt({0, 100});

    input.InjectTouchDown(0, onItem);
    Step(1);
    EXPECT_EQ(item.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // One move of 25 pixels per frame. The first starts the drag and the other five carry the
    // content about 125 pixels, hence the bound of 120 below.
    for (int i = 1; i <= 6; ++i) {
        input.InjectTouchMove(0, onItem + Vector2{0, 25.0f * i});
        Step(1);
    }
    input.InjectTouchUp(0, onItem + Vector2{0, 150});
    Step(1);

    EXPECT_TRUE(clicks.empty());
    EXPECT_NE(item.CurrentSelectionState(), Selectable::SelectionState::Pressed);
    // The drag began once the finger had moved 25 pixels; the content followed from there.
    EXPECT_GT(content.AnchoredPosition().y, 120.0f);
    EXPECT_FALSE(scroll.IsDragging());
    // The view keeps moving upward after the release instead of stopping with the finger.
    EXPECT_GT(scroll.Velocity().y, 0.0f);

    // The wheel over the view scrolls it too.
    const float before = content.AnchoredPosition().y;
    // Removes the speed left by the drag, so the change measured below comes from the wheel alone.
    scroll.StopMovement();
    // The wheel scrolls what lies under the pointer, so the mouse has to be over the view first.
    input.InjectMouseMove(ScreenAt({0, 0}));
    input.InjectMouseWheel({0, -40});
    input.ProcessEvents();
    // The sign flips: a wheel step of -40 raises the content by 40, while ScrollDelta keeps the
    // raw value.
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, before + 40);
    EXPECT_EQ(input.ScrollDelta(), (Vector2{0, -40}));
}

TEST_F(InputTest, TouchesGivePointerStateAndPinchPerFrame) {
    input.InjectTouchDown(0, {100, 100});
    Step(1);
    EXPECT_TRUE(input.WasPointerPressedThisFrame());
    EXPECT_TRUE(input.IsPointerPressed());
    EXPECT_EQ(input.PointerPosition(), (Vector2{100, 100}));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    input.InjectTouchMove(0, {110, 100});
    input.InjectTouchMove(0, {130, 100});
    Step(1);
    EXPECT_FALSE(input.WasPointerPressedThisFrame());
    // Both moves of the frame add up: from 100 by way of 110 to 130 is 30.
    EXPECT_EQ(input.PointerDelta(), (Vector2{30, 0}));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FALSE(input.IsPinching());

    // A second finger: the pinch starts from the distance it lands at.
    input.InjectTouchDown(1, {330, 100});
    Step(1);
    EXPECT_TRUE(input.IsPinching());
    // The fingers are now 200 apart, at 130 and 330. That distance is the starting point, so the
    // landing frame itself reports no change.
    EXPECT_FLOAT_EQ(input.PinchDelta(), 0);
    input.InjectTouchMove(1, {380, 100});
    input.InjectTouchMove(0, {120, 100});
    Step(1);
    // The fingers stand at 120 and 380, which is 260 apart, 60 more than the 200 at the start.
    EXPECT_FLOAT_EQ(input.PinchDelta(), 60);
    EXPECT_EQ(input.PointerPosition(), (Vector2{120, 100})) << "the first finger leads the pointer";
    // A frame without events, which must bring the per-frame deltas back to zero.
    Step(1);
    EXPECT_FLOAT_EQ(input.PinchDelta(), 0);
    EXPECT_EQ(input.PointerDelta(), Vector2::Zero());

    // Lifting a finger ends the pinch; putting one down again does not jump.
    input.InjectTouchUp(0, {120, 100});
    Step(1);
    EXPECT_TRUE(input.WasPointerReleasedThisFrame());
    EXPECT_EQ(input.TouchCount(), 2) << "the ended touch is listed until the next frame";
    EXPECT_FALSE(input.IsPinching());
    input.InjectTouchDown(0, {0, 100});
    input.InjectTouchMove(1, {390, 100});
    Step(1);
    // Finger 0 lands at 0 while finger 1 is at 380, so the new pinch starts at 380. Moving to 390
    // adds 10; measured against the old distance of 260 it would have been a jump of 130.
    EXPECT_FLOAT_EQ(input.PinchDelta(), 10);
    // The new touch of finger 0 has taken the place of its ended one, which is no longer listed.
    EXPECT_EQ(input.TouchCount(), 2);
}

// Hands every ray to one scene object, remembering the ray.
class FixedRaycaster : public IWorldRaycaster {
public:
    explicit FixedRaycaster(SceneObject& o) : target(o) {}
    std::optional<WorldRaycastHit> Raycast(const Ray& ray, float maxDistance) override {
        lastRay = ray;
        lastMaxDistance = maxDistance;
        // The target is held through a handle and looked up on each ray; when it yields nothing,
        // the ray counts as a miss.
        SceneObject* o = target.Get();
        if (!o) return std::nullopt;
        // The hit always lies 5 along the ray with the normal pointing back at its origin, so any
        // ray strikes the target whatever its direction.
        return WorldRaycastHit{o, ray.GetPoint(5), -ray.direction, 5};
    }
    Handle<SceneObject> target;
    Ray lastRay;
    float lastMaxDistance = 0;
};

TEST_F(InputTest, TapsThatMissTheUiReachTheWorldThroughTheCamera) {
    Camera& camera = TestScene().Spawn<Camera>("Main Camera");
    camera.Owner().SetTag("MainCamera");
    camera.SetFarClipPlane(300);
    auto& building = TestScene().Spawn<PointerProbe>("Building");
    auto raycaster = std::make_shared<FixedRaycaster>(building.Owner());
    input.SetWorldRaycaster(raycaster);
    Canvas& canvas = MakeCanvas();
    // The HUD button covers y 700 to 900, so a tap at 0 passes it and a tap at 800 hits it.
    MakeButton("Hud", canvas.Owner(), {0, 800}, {1080, 200});

    // Click returns the object that took the tap, here the one named by the raycaster.
    EXPECT_EQ(input.Click(ScreenAt({0, 0})), &building.Owner());
    EXPECT_EQ(building.log, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
    ExpectNear(raycaster->lastRay.direction, {0, 0, 1});
    // The ray is only as long as the camera's far clip plane.
    EXPECT_FLOAT_EQ(raycaster->lastMaxDistance, 300);
    EXPECT_FALSE(input.IsScreenPointOverUI(ScreenAt({0, 0})));

    // The HUD is in front of the world.
    building.log.clear();
    input.Click(ScreenAt({0, 800}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Hud"}));
    EXPECT_TRUE(building.log.empty());
    // The finger stays down here, unlike with Click, so the pointer is still over the button when
    // it is queried.
    input.InjectTouchDown(0, ScreenAt({0, 800}));
    input.ProcessEvents();
    EXPECT_TRUE(input.IsPointerOverUI());
    EXPECT_TRUE(input.IsPointerOverUI(0));
}

TEST_F(InputTest, AHandlerThatThrowsIsReportedAndTheOthersStillRun) {
    Canvas& canvas = MakeCanvas();
    Button& button = MakeButton("Button", canvas.Owner());
    auto& probe = button.Owner().AddComponent<PointerProbe>();
    probe.throwOnClick = true;

    input.InjectTouchDown(0, ScreenAt({0, 0}));
    input.InjectTouchUp(0, ScreenAt({0, 0}));
    input.InjectTouchDown(1, ScreenAt({0, 0}));
    input.InjectTouchUp(1, ScreenAt({0, 0}));
    Step(1);
    // Two fingers tap within one frame and the probe throws on each click. The second report shows
    // that the first failure did not stop the rest of the queue.
    ExpectReportedExceptions(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button", "Button"}));
}

// Reads the input state in its own Update.
class PressReader : public Component {
public:
    // One entry for each Update call, so the list shows in which frame the press was visible.
    std::vector<bool> pressedSeen;

protected:
    void Update() override { pressedSeen.push_back(Input::Current().WasPointerPressedThisFrame()); }
};

TEST_F(InputTest, InjectedEventsAreHandledBeforeTheComponentsUpdate) {
    auto& reader = TestScene().Spawn<PressReader>("Reader");
    Step(1);
    input.InjectMouseDown({5, 5});
    Step(2);
    // One frame before the press, the frame of the press and the one after it. The flag holds for
    // a single frame.
    EXPECT_EQ(reader.pressedSeen, (std::vector<bool>{false, true, false}));
    // No release was injected, so the held state outlasts the flag for the frame of the press. The
    // left mouse button counts as the pointer as well.
    EXPECT_TRUE(input.IsMouseButtonPressed(InputButton::Left));
    EXPECT_TRUE(input.IsPointerPressed());
}

TEST_F(InputTest, TheNewestInputIsCurrent) {
    EXPECT_EQ(&Input::Current(), &input);
    {
        Input inner;
        EXPECT_EQ(&Input::Current(), &inner);
    }
    // Once the inner Input is destroyed, the outer one is current again, not none at all.
    EXPECT_EQ(Input::TryCurrent(), &input);
}

} // namespace
