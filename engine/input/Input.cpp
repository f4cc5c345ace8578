/*
 * Raw touch, mouse and wheel events wait in a queue until the frame loop's Update step, or a
 * direct ProcessEvents call, handles them in order. HandleEvent first updates the touch list and
 * per-frame values, then runs the pointer code, and finally emits the event to listeners. The
 * pointer code keeps one state per finger or mouse button, raycasts at each position and calls
 * hover, press, drag and click handlers on scene objects. UI hits win over world hits. BeginFrame
 * must reset the per-frame values before new events add to them.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <exception>
#include <functional>

#include "engine/core/Exceptions.h"
#include "engine/core/Require.h"
#include "engine/input/IWorldRaycaster.h"
#include "engine/input/UiRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

// A function-local static is built on first use, so an Input created during static initialisation
// still finds the list ready. The newest instance is at the back.
std::vector<Input*>& Instances() {
    static std::vector<Input*> instances;
    return instances;
}

// Each mouse button gets its own id and therefore its own entry in pointers, so a right press (-2)
// and a left press (-1) can be held and dragged independently.
int MousePointerIdFor(InputButton button) {
    switch (button) {
    case InputButton::Left:
        return Input::MousePointerId;
    case InputButton::Right:
        return Input::MousePointerId - 1;
    case InputButton::Middle:
        return Input::MousePointerId - 2;
    }
    return Input::MousePointerId;
}

// The sign alone is enough: mouse ids start at -1 and go down, and InjectTouchDown requires finger
// ids of 0 or more.
bool IsMousePointer(int pointerId) {
    return pointerId < 0;
}

// The first object from start upwards with an active and enabled handler of type H.
template <class H> SceneObject* EventHandlerOf(SceneObject* start) {
    for (SceneObject* o = start; o != nullptr; o = o->Parent()) {
        // A destroyed object is passed over, but the walk goes on to its parent, which may still
        // handle the event.
        if (o->IsDestroyed()) continue;
        for (const auto& c : o->Components())
            if (!c->IsDestroyed() && c->IsActiveAndEnabled() && ComponentCast<H>(c.get())) return o;
    }
    return nullptr;
}

// Calls every active and enabled handler of type H on the object. An exception from a handler
// is reported with the object's path and the other handlers still run.
template <class H>
bool Execute(SceneObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
    if (!target || target->IsDestroyed()) return false;
    // Handlers may add or remove components while they run, so the loop walks a copy of the list
    // and not the object's own container.
    std::vector<Component*> snapshot;
    for (const auto& c : target->Components())
        snapshot.push_back(c.get());
    bool any = false;
    for (Component* c : snapshot) {
        // Checked just before each call because a handler earlier in the loop may have destroyed
        // or disabled this component.
        if (c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        H* handler = ComponentCast<H>(c);
        if (!handler) continue;
        // Set before the call, so a handler that throws still counts as having taken the event.
        any = true;
        try {
            (handler->*method)(data);
        } catch (...) {
            ReportException(target->Path(), std::current_exception());
        }
    }
    return any;
}

// Only the nearest handling object is called; its ancestors are not. The result is that object,
// even when its handler threw, and PointerDown uses it as the pressed object.
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* start, PointerEventData& data,
                              void (H::*method)(PointerEventData&)) {
    SceneObject* handler = EventHandlerOf<H>(start);
    if (handler) Execute<H>(handler, data, method);
    return handler;
}

// The list starts with the object itself and ends at the root. Null gives an empty list, which
// UpdateHover relies on when the pointer enters from or leaves to nothing.
std::vector<SceneObject*> Ancestry(SceneObject* o) {
    std::vector<SceneObject*> out;
    for (; o != nullptr; o = o->Parent())
        out.push_back(o);
    return out;
}

} // namespace

Input::Input() {
    Instances().push_back(this);
    // UpdateStepOrder lies 50 below the component order, so components updating in the same frame
    // already read the new input state.
    step = FrameLoop::Current().AddStep(FramePhase::Update, UpdateStepOrder, [this] { BeginFrame(); });
}

Input::~Input() {
    // Erases by value, so instances can be destroyed in any order. When the newest goes, the one
    // created before it becomes current again.
    std::erase(Instances(), this);
}

Input& Input::Current() {
    Require(!Instances().empty(), "No Input system exists");
    return *Instances().back();
}

Input* Input::TryCurrent() {
    return Instances().empty() ? nullptr : Instances().back();
}

// Injection

void Input::InjectTouchDown(int fingerId, Vector2 position) {
    // A negative id would be taken for a mouse button by IsMousePointer, and its state would then
    // outlive the touch.
    Require(fingerId >= 0, "Finger ids are not negative");
    queue.push_back({InputEventType::TouchDown, fingerId, InputButton::Left, position, {}, false});
}

// The finger id is not checked here. HandleEvent drops moves, releases and cancels for a finger
// that has no active touch.
void Input::InjectTouchMove(int fingerId, Vector2 position) {
    queue.push_back({InputEventType::TouchMove, fingerId, InputButton::Left, position, {}, false});
}

void Input::InjectTouchUp(int fingerId, Vector2 position) {
    queue.push_back({InputEventType::TouchUp, fingerId, InputButton::Left, position, {}, false});
}

void Input::InjectTouchCancel(int fingerId) {
    // A cancel carries no position; HandleEvent fills in the last one known for the touch.
    queue.push_back({InputEventType::TouchCancel, fingerId, InputButton::Left, {}, {}, false});
}

void Input::InjectMouseMove(Vector2 position) {
    queue.push_back({InputEventType::MouseMove, MousePointerId, InputButton::Left, position, {}, false});
}

void Input::InjectMouseDown(Vector2 position, InputButton button) {
    queue.push_back({InputEventType::MouseDown, MousePointerIdFor(button), button, position, {}, false});
}

void Input::InjectMouseUp(Vector2 position, InputButton button) {
    queue.push_back({InputEventType::MouseUp, MousePointerIdFor(button), button, position, {}, false});
}

void Input::InjectMouseWheel(Vector2 delta) {
    queue.push_back(
        {InputEventType::MouseWheel, MousePointerId, InputButton::Left, mousePosition, delta, false});
}

// Touches that ended last frame are removed here and not when they end, so code running later in
// that frame can still read them. Survivors become Stationary with no delta until a move arrives.
// Events are processed last, because they add to the values cleared above.
void Input::BeginFrame() {
    pointerDelta = {};
    scrollDelta = {};
    pinchDelta = 0.0f;
    pressedThisFrame = false;
    releasedThisFrame = false;
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) {
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    ProcessEvents();
}

void Input::ProcessEvents() {
    if (queue.empty()) return;
    // Hits must see this frame's screen, canvases and layouts.
    Canvas::ForceUpdateCanvases();
    // Handlers may inject more events; those are handled in this same pass.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        // Copied because a handler that injects an event may make the vector reallocate, which
        // would leave a reference into it dangling. For the same reason the loop uses an index and
        // reads size() again on each pass.
        InputEvent e = queue[i];
        HandleEvent(e);
    }
    queue.clear();
}

// The primary touch is the active one with the lowest finger id, not the oldest. With fingers 2
// and 5 down it is 2; if finger 0 then goes down, 0 takes over.
std::optional<int> Input::PrimaryTouchId() const {
    std::optional<int> id;
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled && (!id || t.fingerId < *id))
            id = t.fingerId;
    return id;
}

// The result points into touches, so it must not be used after a touch is added or removed.
Touch* Input::FindActiveTouch(int fingerId) {
    for (Touch& t : touches)
        if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
            return &t;
    return nullptr;
}

std::optional<Touch> Input::FindTouch(int fingerId) const {
    // The latest: a finger may have ended a touch and begun another in the same frame.
    for (auto it = touches.rbegin(); it != touches.rend(); ++it)
        if (it->fingerId == fingerId) return *it;
    return std::nullopt;
}

const Touch& Input::GetTouch(int index) const {
    Require(index >= 0 && index < TouchCount(), "Input::GetTouch index out of range");
    return touches[static_cast<std::size_t>(index)];
}

int Input::ActiveTouchCount() const {
    return static_cast<int>(std::count_if(touches.begin(), touches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }));
}

// Counts fingers and the left button only; a held right or middle button does not make the pointer
// pressed.
bool Input::IsPointerPressed() const {
    return ActiveTouchCount() > 0 || IsMouseButtonPressed(InputButton::Left);
}

bool Input::IsMouseButtonPressed(InputButton button) const {
    // Uses find and not operator[], which would create an entry for a button that has never been
    // used.
    auto it = pointers.find(MousePointerIdFor(button));
    return it != pointers.end() && it->second.pressed;
}

// Ids of ended touches are free again at once, although those touches stay listed until the next
// frame. With 0 and 1 active the result is 2; once 0 has ended it is 0.
int Input::FreeFingerId() const {
    int id = 0;
    while (std::any_of(touches.begin(), touches.end(), [id](const Touch& t) {
        return t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }))
        ++id;
    return id;
}

// Stores the distance that the next move is compared with. It also runs when a finger goes down or
// up, so a change of the measured pair sets a new baseline and does not show up as pinch movement.
void Input::UpdatePinchBaseline() {
    std::vector<const Touch*> active;
    for (const Touch& t : touches)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) active.push_back(&t);
    if (active.size() < 2) {
        pinchDistance = 0.0f;
        return;
    }
    // Sorting by finger id picks the same two fingers whatever order they went down in.
    std::sort(active.begin(), active.end(),
              [](const Touch* a, const Touch* b) { return a->fingerId < b->fingerId; });
    pinchDistance = Vector2::Distance(active[0]->position, active[1]->position);
}

void Input::HandleEvent(const InputEvent& raw) {
    InputEvent e = raw;
    switch (e.type) {
    case InputEventType::TouchDown: {
        if (FindActiveTouch(e.pointerId)) PointerCancel(e.pointerId); // a finger cannot go down twice
        touches.push_back({e.pointerId, e.position, {}, e.position, TouchPhase::Began});
        e.isPrimary = PrimaryTouchId() == e.pointerId;
        // The position jumps to the new finger, but pointerDelta stays as it is: a touch going
        // down is not movement.
        if (e.isPrimary) pointerPosition = e.position;
        pressedThisFrame = true;
        UpdatePinchBaseline();
        PointerDown(e.pointerId, e.position, InputButton::Left);
        break;
    }
    case InputEventType::TouchMove: {
        Touch* t = FindActiveTouch(e.pointerId);
        if (!t) return;
        e.delta = e.position - t->position;
        t->delta += e.delta;
        t->position = e.position;
        // A touch that began this frame stays Began even if it moves, so code polling once per
        // frame does not miss its start.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        e.isPrimary = PrimaryTouchId() == e.pointerId;
        if (e.isPrimary) {
            pointerPosition = e.position;
            pointerDelta += e.delta;
        }
        float before = pinchDistance;
        UpdatePinchBaseline();
        // Both distances must be above zero, so nothing is added without two fingers before and
        // after. If the fingers go from 100 to 130 pixels apart, pinchDelta grows by 30; several
        // moves in one frame add up.
        if (before > 0.0f && pinchDistance > 0.0f) pinchDelta += pinchDistance - before;
        PointerMove(e.pointerId, e.position);
        break;
    }
    case InputEventType::TouchUp:
    case InputEventType::TouchCancel: {
        Touch* t = FindActiveTouch(e.pointerId);
        if (!t) return;
        if (e.type == InputEventType::TouchCancel) e.position = t->position;
        // Must be worked out before the phase changes below, because PrimaryTouchId ignores ended
        // touches and the lifted finger would never count as primary.
        e.isPrimary = PrimaryTouchId() == e.pointerId;
        if (e.isPrimary && e.position != t->position) {
            pointerDelta += e.position - t->position;
            pointerPosition = e.position;
        }
        t->delta += e.position - t->position;
        t->position = e.position;
        t->phase = e.type == InputEventType::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
        releasedThisFrame = true;
        UpdatePinchBaseline();
        if (e.type == InputEventType::TouchUp)
            PointerUp(e.pointerId, e.position);
        else
            PointerCancel(e.pointerId);
        break;
    }
    case InputEventType::MouseMove:
        e.delta = e.position - mousePosition;
        mousePosition = e.position;
        // While any finger is active the mouse gives up the shared pointer position and delta, but
        // mousePosition and the mouse's own pointer events go on.
        e.isPrimary = ActiveTouchCount() == 0;
        if (e.isPrimary) {
            pointerPosition = e.position;
            pointerDelta += e.delta;
        }
        // One movement serves all three buttons. PointerMove ignores the right and middle ids
        // unless they are pressed, and the left id also does the hovering.
        for (int id : {MousePointerId, MousePointerId - 1, MousePointerId - 2})
            PointerMove(id, e.position);
        break;
    case InputEventType::MouseDown:
        mousePosition = e.position;
        e.isPrimary = ActiveTouchCount() == 0;
        if (e.isPrimary) pointerPosition = e.position;
        if (e.button == InputButton::Left) pressedThisFrame = true;
        PointerDown(e.pointerId, e.position, e.button);
        break;
    case InputEventType::MouseUp:
        e.isPrimary = ActiveTouchCount() == 0;
        if (e.isPrimary && e.position != mousePosition) {
            pointerDelta += e.position - mousePosition;
            pointerPosition = e.position;
        }
        mousePosition = e.position;
        if (e.button == InputButton::Left) releasedThisFrame = true;
        PointerUp(e.pointerId, e.position);
        break;
    case InputEventType::MouseWheel:
        // Moves handled after the wheel event was queued may have changed the position, so the
        // current one replaces the one stored at injection.
        e.position = mousePosition;
        e.isPrimary = true;
        scrollDelta += e.delta;
        Scroll(e.delta);
        break;
    }
    // Listeners run after the pointer handlers and see the updated state, with delta and isPrimary
    // filled in. Touch events dropped above do not get here.
    events.Emit(e);
}

// Pointer events

void Input::UpdateHover(PointerEventData& data, SceneObject* target) {
    SceneObject* old = data.pointerEnter.Get();
    if (old == target) return;
    std::vector<SceneObject*> oldChain = Ancestry(old);
    std::vector<SceneObject*> newChain = Ancestry(target);
    // Stored before any handler runs, so exit and enter handlers both see the new target in the
    // event data.
    data.pointerEnter = Handle<SceneObject>(target);
    // Only the parts of the two chains that differ are notified. Moving from a button to a label
    // in the same panel exits the button and enters the label; the panel and its ancestors hear
    // nothing. Exits come before enters, and both run from the innermost object outwards.
    for (SceneObject* o : oldChain)
        if (std::find(newChain.begin(), newChain.end(), o) == newChain.end())
            Execute<IPointerExitHandler>(o, data, &IPointerExitHandler::OnPointerExit);
    for (SceneObject* o : newChain)
        if (std::find(oldChain.begin(), oldChain.end(), o) == oldChain.end())
            Execute<IPointerEnterHandler>(o, data, &IPointerEnterHandler::OnPointerEnter);
}

void Input::PointerDown(int pointerId, Vector2 position, InputButton button) {
    PointerState& state = pointers[pointerId];
    if (state.pressed) PointerCancel(pointerId);
    PointerEventData& data = state.data;
    // The event data starts afresh for each press, but the hovered object is carried over. Without
    // it UpdateHover would send a second enter to objects already under the mouse and no exit to
    // those it left.
    Handle<SceneObject> hovered = data.pointerEnter;
    data = PointerEventData{};
    data.pointerEnter = hovered;
    data.pointerId = pointerId;
    data.button = button;
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.clickCount = 1;
    state.pressed = true;

    RaycastResult hit = Raycast(position);
    data.pointerCurrentRaycast = hit;
    data.pointerPressRaycast = hit;
    SceneObject* target = hit.object.Get();
    UpdateHover(data, target);

    // The nearest object with a down handler becomes the pressed one. If there is none, the
    // nearest click handler does, so an object that handles only clicks can still be clicked.
    SceneObject* press =
        ExecuteHierarchy<IPointerDownHandler>(target, data, &IPointerDownHandler::OnPointerDown);
    if (!press) press = EventHandlerOf<IPointerClickHandler>(target);
    data.pointerPress = Handle<SceneObject>(press);
    data.rawPointerPress = Handle<SceneObject>(target);
    // Looked up separately from the pressed object, so a press on a button inside a draggable list
    // remembers both the button and the list.
    SceneObject* drag = EventHandlerOf<IDragHandler>(target);
    data.pointerDrag = Handle<SceneObject>(drag);
    // Runs before any move, so the handler can still change useDragThreshold, which PointerMove
    // reads when deciding to start the drag.
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, data,
                                                 &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void Input::PointerMove(int pointerId, Vector2 position) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end() || !it->second.pressed) {
        // A mouse that hovers without a button down.
        if (pointerId != MousePointerId) return;
        PointerState& hover = pointers[pointerId];
        hover.data.pointerId = pointerId;
        // The delta must be taken before the stored position is overwritten on the next line.
        hover.data.delta = position - hover.data.position;
        hover.data.position = position;
        hover.data.pointerCurrentRaycast = Raycast(position);
        UpdateHover(hover.data, hover.data.pointerCurrentRaycast.object.Get());
        return;
    }
    PointerEventData& data = it->second.data;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Raycast(position);
    UpdateHover(data, data.pointerCurrentRaycast.object.Get());

    // Compares squares to avoid a square root. With a threshold of 10, a move of (6, 8) gives 100
    // >= 100 and counts as beyond. The distance is measured from the press position, not along the
    // path.
    const bool beyondThreshold =
        (position - data.pressPosition).SqrMagnitude() >= dragThreshold * dragThreshold;
    // Moving back towards the start does not restore the click; only a new press does.
    if (beyondThreshold) data.eligibleForClick = false;
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // A handler that turned useDragThreshold off gets its drag on the first move, however small.
    if (!data.dragging && (!data.useDragThreshold || beyondThreshold)) {
        Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
        SceneObject* press = data.pointerPress.Get();
        // When one object handles both press and drag it stays pressed, and gets its up event at
        // the real release.
        if (press != drag) {
            // The drag takes the pointer over: the pressed widget is released without a click.
            Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    // The move that starts a drag also delivers the first OnDrag, right after OnBeginDrag.
    if (data.dragging) Execute<IDragHandler>(drag, data, &IDragHandler::OnDrag);
}

void Input::PointerUp(int pointerId, Vector2 position) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end() || !it->second.pressed) return;
    // A release at a new place is first played as a move, so drag and threshold see the final
    // position. Down at (0, 0) and up at (50, 0) with no move between is therefore not a click
    // under the default threshold.
    if (position != it->second.data.position) PointerMove(pointerId, position);
    PointerEventData& data = it->second.data;
    data.pointerCurrentRaycast = Raycast(position);
    SceneObject* press = data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp);
    SceneObject* clickHandler = EventHandlerOf<IPointerClickHandler>(data.pointerCurrentRaycast.object.Get());
    // The hit may be a child of the pressed object, such as a button's label, so its click handler
    // is compared and not the hit itself. Handlers run in the order up, click, end of drag.
    if (press && press == clickHandler && data.eligibleForClick) {
        Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick);
        lastClicked = Handle<SceneObject>(press);
    }
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    it->second.pressed = false;
    // A finger leaves the screen; the mouse stays where it is.
    if (!IsMousePointer(pointerId)) {
        // Sends the exit events while the event data still exists; the erase below destroys it.
        UpdateHover(data, nullptr);
        pointers.erase(it);
    }
}

// Ends a press without a raycast or a click. The pressed object still gets its up event and a
// running drag its end, so widgets do not stay in a pressed or dragging state.
void Input::PointerCancel(int pointerId) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end() || !it->second.pressed) return;
    PointerEventData& data = it->second.data;
    Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag);
    it->second.pressed = false;
    if (!IsMousePointer(pointerId)) {
        UpdateHover(data, nullptr);
        pointers.erase(it);
    }
}

void Input::Scroll(Vector2 delta) {
    // The wheel shares its event data with the left button's pointer, so scrollDelta is cleared
    // afterwards to keep later mouse events from carrying it.
    PointerState& mouse = pointers[MousePointerId];
    PointerEventData& data = mouse.data;
    data.pointerId = MousePointerId;
    data.position = mousePosition;
    data.scrollDelta = delta;
    data.pointerCurrentRaycast = Raycast(mousePosition);
    ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast.object.Get(), data,
                                     &IScrollHandler::OnScroll);
    data.scrollDelta = {};
}

// Helpers

SceneObject* Input::Click(Vector2 screenPoint) {
    // Cleared so that a click handled before this call is not returned when the tap reaches no
    // click handler.
    lastClicked.Reset();
    // Takes an unused id so the tap does not disturb fingers that are already down.
    int finger = FreeFingerId();
    InjectTouchDown(finger, screenPoint);
    InjectTouchUp(finger, screenPoint);
    // Handles the whole queue, so events injected earlier run before the tap.
    ProcessEvents();
    return lastClicked.Get();
}

// Gives no point when the widget has no RectTransform or no canvas above it.
std::optional<Vector2> Input::WidgetScreenPoint(const Component& widget) const {
    const auto* rect = ComponentCast<RectTransform>(&widget.GetTransform());
    const Canvas* canvas = widget.Owner().GetComponentInParent<Canvas>();
    if (!rect || !canvas) return std::nullopt;
    return RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), rect->WorldCenter());
}

bool Input::ClickWidget(const Component& widget) {
    if (widget.IsDestroyed() || !widget.IsActiveAndEnabled()) return false;
    // Layout must be up to date before the widget's centre is read; the update in ProcessEvents
    // would come too late for that.
    Canvas::ForceUpdateCanvases();
    std::optional<Vector2> point = WidgetScreenPoint(widget);
    if (!point) return false;
    RaycastResult hit = Raycast(*point);
    // The top hit may be a child of the widget, so the search goes upwards from it. A tap that
    // would land on another click handler is not sent at all.
    if (EventHandlerOf<IPointerClickHandler>(hit.object.Get()) != &widget.Owner()) return false;
    if (const auto* selectable = ComponentCast<Selectable>(&widget);
        selectable && !selectable->IsInteractable())
        return false;
    // The checks above only predict the outcome. Handlers run during the tap can still change it,
    // so the result comes from the click that was really delivered.
    return Click(*point) == &widget.Owner();
}

// Hit tests

std::vector<RaycastResult> Input::RaycastAll(Vector2 screenPoint) const {
    return UiRaycaster::RaycastAll(screenPoint);
}

// Any UI hit hides the world behind it, whether or not that UI object handles pointer events.
RaycastResult Input::Raycast(Vector2 screenPoint) const {
    std::vector<RaycastResult> ui = RaycastAll(screenPoint);
    if (!ui.empty()) return ui.front();
    return RaycastWorld(screenPoint).value_or(RaycastResult{});
}

bool Input::IsScreenPointOverUI(Vector2 screenPoint) const {
    return !RaycastAll(screenPoint).empty();
}

bool Input::IsPointerOverUI(std::optional<int> pointerId) const {
    if (!pointerId) return IsScreenPointOverUI(pointerPosition);
    if (*pointerId == MousePointerId) return IsScreenPointOverUI(mousePosition);
    // Right and middle mouse ids find no touch and give false, as does an unknown finger. A touch
    // that ended this frame still answers with its last position.
    std::optional<Touch> t = FindTouch(*pointerId);
    return t && IsScreenPointOverUI(t->position);
}

void Input::SetWorldCamera(Camera* camera) {
    worldCamera = Handle<Camera>(camera);
}

Camera* Input::WorldCamera() const {
    if (Camera* camera = worldCamera.Get()) return camera;
    return Camera::Main();
}

std::optional<RaycastResult> Input::RaycastWorld(Vector2 screenPoint) const {
    Camera* camera = WorldCamera();
    if (!camera || !worldRaycaster) return std::nullopt;
    Ray ray = camera->ScreenPointToRay(screenPoint);
    std::optional<WorldRaycastHit> hit = worldRaycaster->Raycast(ray, camera->FarClipPlane());
    // A hit that names no object counts as a miss, since there would be nothing to send events to.
    if (!hit || !hit->object) return std::nullopt;
    RaycastResult result;
    result.object = Handle<SceneObject>(hit->object);
    result.eventCamera = Handle<Camera>(camera);
    result.screenPosition = screenPoint;
    result.worldPosition = hit->point;
    result.distance = hit->distance;
    return result;
}

} // namespace engine
