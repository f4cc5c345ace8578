/*
 * Starts a routine on a component that calls a function after a delay or once a condition holds.
 */
#include "game/core/utilities/Utilities.h"

#include "engine/core/Require.h"

namespace {

// The function is taken by value, so the coroutine owns it after Invoke has returned.
engine::Routine CallAfter(std::function<void()> f, float delay) {
    co_await engine::WaitSeconds(delay);
    f();
}

engine::Routine CallWhen(std::function<void()> f, std::function<bool()> predicate) {
    // Tested before the first wait, so a condition that already holds costs no frame.
    while (!predicate())
        co_await engine::NextFrame();
    f();
}

} // namespace

// An empty function is reported here, at the call, not later inside the routine.
engine::RoutineHandle Utilities::Invoke(engine::Component& mb, std::function<void()> f, float delay) {
    engine::Require(static_cast<bool>(f), "Utilities::Invoke: no action to call");
    return mb.StartRoutine(CallAfter(std::move(f), delay));
}

void Utilities::Invoke(engine::Component& mb, std::function<void()> f, std::function<bool()> predicate) {
    engine::Require(static_cast<bool>(f), "Utilities::Invoke: no action to call");
    engine::Require(static_cast<bool>(predicate), "Utilities::Invoke: no condition to wait for");
    mb.StartRoutine(CallWhen(std::move(f), std::move(predicate)));
}
