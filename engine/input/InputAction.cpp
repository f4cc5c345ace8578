/*
 * Turns the raw events of the Input system into the started, performed and canceled signals of one
 * bound control. The constructor resolves the binding path to a source once, and OnEvent then uses
 * that source to filter each event. Position, delta and scroll sources store a value and emit
 * performed, while button-like sources go through Press, which tracks the held state. Nothing
 * arrives until Enable subscribes to the current Input.
 */
#include "engine/input/InputAction.h"

#include "engine/core/Require.h"
#include "engine/input/Input.h"

namespace engine {

InputAction::InputAction(std::string actionName, InputActionType actionType, std::string bindingPath)
    : name(std::move(actionName)), type(actionType), binding(std::move(bindingPath)) {
    const std::string touchPrefix = "<Touchscreen>/touch";
    if (binding == "<Mouse>/scroll") {
        source = Source::MouseScroll;
    } else if (binding == "<Mouse>/position") {
        source = Source::MousePosition;
    } else if (binding == "<Mouse>/leftButton") {
        source = Source::MouseLeftButton;
    } else if (binding == "<Pointer>/position") {
        source = Source::PointerPosition;
    } else if (binding == "<Pointer>/delta") {
        source = Source::PointerDelta;
    } else if (binding == "<Pointer>/press") {
        source = Source::PointerPress;
    } else if (binding.starts_with(touchPrefix) && binding.size() > touchPrefix.size() &&
               binding[touchPrefix.size()] >= '0' && binding[touchPrefix.size()] <= '9') {
        // Exactly one digit is read, so fingers 0 to 9 can be bound. "<Touchscreen>/touch3/press"
        // gives finger 3 and control "/press"; "touch12/press" leaves "2/press" and is rejected.
        finger = binding[touchPrefix.size()] - '0';
        std::string control = binding.substr(touchPrefix.size() + 1);
        Require(control == "/press" || control == "/position",
                [&] { return "Unknown input binding " + binding; });
        source = control == "/press" ? Source::TouchPress : Source::TouchPosition;
    } else {
        Require(false, [&] { return "Unknown input binding " + binding; });
    }
}

void InputAction::Enable() {
    // A second call changes nothing, so the action is not subscribed twice. It stays with the
    // Input that was current when it was enabled.
    if (IsEnabled()) return;
    Input* input = Input::TryCurrent();
    Require(input != nullptr, "InputAction::Enable needs an Input system");
    subscription = input->Events().Subscribe([this](const InputEvent& e) { OnEvent(e); });
}

void InputAction::Disable() {
    subscription.Reset();
    // An action disabled while held still emits canceled, so listeners that saw started also see
    // the end.
    if (pressed) Press(false);
}

void InputAction::Press(bool down) {
    // Repeated presses or releases are dropped, so started and canceled alternate.
    if (down == pressed) return;
    pressed = down;
    // Set before the signals, so listeners read 1 on a press and 0 on a release.
    value = {down ? 1.0f : 0.0f, 0.0f};
    if (down) {
        started.Emit(*this);
        performed.Emit(*this);
    } else {
        canceled.Emit(*this);
    }
}

void InputAction::OnEvent(const InputEvent& e) {
    const bool touch = e.type == InputEventType::TouchDown || e.type == InputEventType::TouchMove ||
                       e.type == InputEventType::TouchUp || e.type == InputEventType::TouchCancel;
    const bool release = e.type == InputEventType::TouchUp || e.type == InputEventType::TouchCancel ||
                         e.type == InputEventType::MouseUp;
    const bool leftMouse = e.pointerId == Input::MousePointerId;
    switch (source) {
    case Source::MouseScroll:
        if (e.type != InputEventType::MouseWheel) return;
        value = e.delta;
        performed.Emit(*this);
        return;
    case Source::MousePosition:
        // Mouse button events carry a position too, so they also update the value and emit
        // performed.
        if (touch || e.type == InputEventType::MouseWheel) return;
        value = e.position;
        performed.Emit(*this);
        return;
    case Source::MouseLeftButton:
        if (!leftMouse || (e.type != InputEventType::MouseDown && e.type != InputEventType::MouseUp)) return;
        Press(e.type == InputEventType::MouseDown);
        return;
    case Source::PointerPosition:
        // Wheel events are marked primary as well and must be excluded by type.
        if (!e.isPrimary || e.type == InputEventType::MouseWheel) return;
        value = e.position;
        performed.Emit(*this);
        return;
    case Source::PointerDelta:
        if (!e.isPrimary || e.delta == Vector2::Zero() || e.type == InputEventType::MouseWheel) return;
        value = e.delta;
        performed.Emit(*this);
        return;
    case Source::PointerPress:
        // Follows the primary finger, or the left button while no finger is down. Moves are
        // excluded because Press(!release) would take them for presses.
        if (!e.isPrimary || !(touch || leftMouse) || e.type == InputEventType::TouchMove ||
            e.type == InputEventType::MouseMove || e.type == InputEventType::MouseWheel)
            return;
        Press(!release);
        return;
    case Source::TouchPress:
        if (!touch || e.pointerId != finger || e.type == InputEventType::TouchMove) return;
        Press(!release);
        return;
    case Source::TouchPosition:
        // A lifted or cancelled finger leaves the last position in value.
        if (!touch || e.pointerId != finger || release) return;
        value = e.position;
        performed.Emit(*this);
        return;
    }
}

} // namespace engine
