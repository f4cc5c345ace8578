#pragma once

#include "engine/events/Signal.h"

namespace engine {
class FrameLoop;
}

namespace Quadrelin::Core::Runtime {

// Four static events around the frame loop's per-frame update and fixed step: Init puts a step
// first and one last in each of the two phases of the current loop. Nothing in the game calls
// Init or listens yet; a feature can use it as it stands.
class StaticPlayerLoop {
public:
    // The loop steps, named.
    struct RunBeforeUpdate {};
    struct RunAfterUpdate {};
    struct RunBeforeFixedUpdate {};
    struct RunAfterFixedUpdate {};

    static engine::Signal<> BeforeUpdate;
    static engine::Signal<> AfterUpdate;
    static engine::Signal<> BeforeFixedUpdate;
    static engine::Signal<> AfterFixedUpdate;

    // Into the current frame loop; a second call moves the steps to the loop current then.
    static void Init();
    static void Init(engine::FrameLoop& loop);
    // Takes the steps out again (the events keep their listeners).
    static void Remove();
};

} // namespace Quadrelin::Core::Runtime
