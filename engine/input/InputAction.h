#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/events/Signal.h"

namespace engine {

struct InputEvent;

enum class InputActionType { Value, Button };

// One input binding of the current Input system, read as a value and raised as notices.
//
// Bindings:
//   "<Mouse>/scroll"                 Value: wheel units of each wheel event
//   "<Mouse>/position"               Value: the mouse position
//   "<Mouse>/leftButton"             Button
//   "<Pointer>/position"             Value: the primary pointer's position
//   "<Pointer>/delta"                Value: the primary pointer's movement of each event
//   "<Pointer>/press"                Button: the primary pointer
//   "<Touchscreen>/touchN/press"     Button: finger N (0..9)
//   "<Touchscreen>/touchN/position"  Value: finger N's position
// A value is performed on each change; a button is started and performed when pressed and
// canceled when released. An unknown binding is a programming error.
class InputAction {
public:
    InputAction(std::string name, InputActionType type, std::string binding);
    ~InputAction() = default;
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return name; }
    const std::string& Binding() const { return binding; }
    InputActionType Type() const { return type; }

    // Listens to the current Input while enabled. Require: an Input exists.
    void Enable();
    void Disable();
    bool IsEnabled() const { return subscription.IsConnected(); }

    Vector2 ReadVector2() const { return value; }
    bool IsPressed() const { return pressed; }

    Signal<InputAction&>& Started() { return started; }
    Signal<InputAction&>& Performed() { return performed; }
    Signal<InputAction&>& Canceled() { return canceled; }

private:
    enum class Source {
        MouseScroll,
        MousePosition,
        MouseLeftButton,
        PointerPosition,
        PointerDelta,
        PointerPress,
        TouchPress,
        TouchPosition
    };
    void OnEvent(const InputEvent& e);
    void Press(bool down);

    std::string name;
    InputActionType type;
    std::string binding;
    Source source = Source::PointerPosition;
    int finger = 0;
    Vector2 value;
    bool pressed = false;
    Subscription subscription;
    Signal<InputAction&> started;
    Signal<InputAction&> performed;
    Signal<InputAction&> canceled;
};

} // namespace engine
