/*
 * Turns the start and end of a loop's update and fixed-step phases into static events. Init stores
 * its four subscriptions in one shared set, so only one loop is served at a time, and Remove
 * empties that set.
 */
#include "game/core/utilities/StaticPlayerLoop.h"

#include <climits>

#include "engine/time/FrameLoop.h"

namespace Quadrelin::Core::Runtime {

engine::Signal<> StaticPlayerLoop::BeforeUpdate;
engine::Signal<> StaticPlayerLoop::AfterUpdate;
engine::Signal<> StaticPlayerLoop::BeforeFixedUpdate;
engine::Signal<> StaticPlayerLoop::AfterFixedUpdate;

namespace {

// These handles keep the steps in the loop; dropping one takes its step out.
struct InstalledSteps {
    engine::Subscription beforeUpdate;
    engine::Subscription afterUpdate;
    engine::Subscription beforeFixedUpdate;
    engine::Subscription afterFixedUpdate;
};

InstalledSteps& Installed() {
    static InstalledSteps steps;
    return steps;
}

// Raised only when anyone listens.
void Raise(engine::Signal<>& event) {
    if (event.SubscriberCount() > 0) event.Emit();
}

} // namespace

void StaticPlayerLoop::Init() {
    Init(engine::FrameLoop::Current());
}

void StaticPlayerLoop::Init(engine::FrameLoop& loop) {
    InstalledSteps& steps = Installed();
    // The lambda captures nothing and checks for listeners on each run, so listeners may subscribe
    // before or after Init.
    steps.beforeUpdate = loop.AddStep(engine::FramePhase::Update, INT_MIN, [] { Raise(BeforeUpdate); });
    steps.afterUpdate = loop.AddStep(engine::FramePhase::Update, INT_MAX, [] { Raise(AfterUpdate); });
    steps.beforeFixedUpdate =
        loop.AddStep(engine::FramePhase::FixedUpdate, INT_MIN, [] { Raise(BeforeFixedUpdate); });
    steps.afterFixedUpdate =
        loop.AddStep(engine::FramePhase::FixedUpdate, INT_MAX, [] { Raise(AfterFixedUpdate); });
}

void StaticPlayerLoop::Remove() {
    // Without an earlier Init this just replaces empty handles with empty ones.
    Installed() = InstalledSteps{};
}

} // namespace Quadrelin::Core::Runtime
