#pragma once
// The input system: touches, mouse and wheel injected by tests and the runner, turned into
// per-frame input state and into pointer events for the UI and the 3D world.
//
//   Injection   Inject...() queue raw events; they are handled at the start of the next frame's
//               Update (before the components), or at once by ProcessEvents() and the helpers.
//   Helpers     Click(point) and ClickWidget(widget): a real tap, handled at once.
//   Hit tests   RaycastAll, IsPointerOverUI.
//   Per frame   pointer position and delta, press and release, pinch, wheel, touches.
//   World       SetWorldRaycaster: taps that hit no UI go through the camera's ray to it.
//
// Events go to the first object, from the hit upwards, with an active and enabled handler
// (engine/ui/PointerEvents.h). A click is a press and a release on the same click handler
// without the pointer moving DragThreshold pixels or more from where it went down; moving that
// far starts a drag when a drag handler took the press.
//
// One Input is current at a time (the newest alive); it inserts its step into the frame loop
// that is current when it is built.

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"
#include "engine/scene/Object.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Camera;
class Component;
class IWorldRaycaster;
class SceneObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 delta; // moved this frame
    Vector2 startPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class InputEventType {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseDown,
    MouseUp,
    MouseMove,
    MouseWheel
};

// One raw event as it is handled; InputAction listens to these.
struct InputEvent {
    InputEventType type = InputEventType::TouchDown;
    int pointerId = 0; // finger id, or a mouse pointer id
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;          // movement, or wheel units for MouseWheel
    bool isPrimary = false; // the pointer that the per-frame pointer state follows
};

class Input {
public:
    static constexpr int MousePointerId = -1;            // the left button; right -2, middle -3
    static constexpr float DefaultDragThreshold = 10.0f; // pixels
    static constexpr int UpdateStepOrder = StepOrder::Components - 50;

    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    static Input& Current(); // throws when none exists
    static Input* TryCurrent();

    // Injection
    void InjectTouchDown(int fingerId, Vector2 position);
    void InjectTouchMove(int fingerId, Vector2 position);
    void InjectTouchUp(int fingerId, Vector2 position);
    void InjectTouchCancel(int fingerId);
    void InjectMouseMove(Vector2 position);
    void InjectMouseDown(Vector2 position, InputButton button = InputButton::Left);
    void InjectMouseUp(Vector2 position, InputButton button = InputButton::Left);
    void InjectMouseWheel(Vector2 delta); // positive y scrolls up
    // Handles the queued events now, adding to this frame's state.
    void ProcessEvents();

    // Helpers
    // A tap at a screen point. Returns the object whose click handler took the click, if any.
    SceneObject* Click(Vector2 screenPoint);
    // A tap at the widget's centre, made only when such a tap would reach it: the widget's object
    // must be the click handler of the top-most hit there, and a Selectable must be
    // interactable. So a button under an overlay, or in an inactive view, is not clicked.
    bool ClickWidget(const Component& widget);
    // Where ClickWidget would tap: the screen point of the widget's centre.
    std::optional<Vector2> WidgetScreenPoint(const Component& widget) const;

    // Hit tests
    // UI hits at a screen point, top-most first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The top-most UI hit, else the world hit, else an invalid result.
    RaycastResult Raycast(Vector2 screenPoint) const;
    bool IsScreenPointOverUI(Vector2 screenPoint) const;
    // Whether the pointer (the primary one by default) is over a UI raycast target.
    bool IsPointerOverUI(std::optional<int> pointerId = std::nullopt) const;

    // World
    void SetWorldRaycaster(std::shared_ptr<IWorldRaycaster> raycaster) {
        worldRaycaster = std::move(raycaster);
    }
    // The camera of world taps; the main camera when none is set.
    void SetWorldCamera(Camera* camera);
    Camera* WorldCamera() const;

    // Settings
    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

    // Per-frame state
    Vector2 PointerPosition() const { return pointerPosition; }
    Vector2 PointerDelta() const { return pointerDelta; }
    bool IsPointerPressed() const;
    bool WasPointerPressedThisFrame() const { return pressedThisFrame; }
    bool WasPointerReleasedThisFrame() const { return releasedThisFrame; }
    Vector2 ScrollDelta() const { return scrollDelta; }
    // Change of the distance between the two first fingers this frame; 0 without two fingers.
    float PinchDelta() const { return pinchDelta; }
    bool IsPinching() const { return ActiveTouchCount() >= 2; }
    // Touches of this frame, ended ones included until the next frame.
    int TouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const; // Require: index in range
    std::optional<Touch> FindTouch(int fingerId) const;
    int ActiveTouchCount() const;
    Vector2 MousePosition() const { return mousePosition; }
    bool IsMouseButtonPressed(InputButton button) const;

    // Raw events as they are handled.
    Signal<const InputEvent&>& Events() { return events; }

private:
    struct PointerState {
        PointerEventData data;
        bool pressed = false;
    };

    void BeginFrame();
    void HandleEvent(const InputEvent& e);
    void PointerDown(int pointerId, Vector2 position, InputButton button);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    void PointerCancel(int pointerId);
    void Scroll(Vector2 delta);
    void UpdateHover(PointerEventData& data, SceneObject* target);
    void UpdatePinchBaseline();
    std::optional<int> PrimaryTouchId() const;
    Touch* FindActiveTouch(int fingerId);
    int FreeFingerId() const;
    std::optional<RaycastResult> RaycastWorld(Vector2 screenPoint) const;

    Subscription step;
    std::vector<InputEvent> queue;
    std::map<int, PointerState> pointers;
    std::vector<Touch> touches;
    std::shared_ptr<IWorldRaycaster> worldRaycaster;
    Handle<Camera> worldCamera;
    float dragThreshold = DefaultDragThreshold;

    Vector2 pointerPosition;
    Vector2 pointerDelta;
    Vector2 mousePosition;
    Vector2 scrollDelta;
    float pinchDelta = 0.0f;
    float pinchDistance = 0.0f; // between the two first fingers; 0 without two
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    Handle<SceneObject> lastClicked;
    Signal<const InputEvent&> events;
};

} // namespace engine
