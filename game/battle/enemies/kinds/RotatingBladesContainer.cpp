/*
 * Spins the object in an endless routine that ends only when stopped; starting again replaces the
 * old spin, since two at once would double the rate.
 */
#include "game/battle/enemies/kinds/RotatingBladesContainer.h"

#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

void RotatingBladesContainer::StartRoutine() {
    StopRoutine();
    spin = Component::StartRoutine(Spin());
}

void RotatingBladesContainer::StopRoutine() {
    if (!spin.IsEmpty()) Component::StopRoutine(spin);
}

engine::Routine RotatingBladesContainer::Spin() {
    for (;;) {
        co_await engine::EndOfFrame();
        engine::Transform& transform = GetTransform();
        // Multiplying on the right applies the step about the rotor's own, already turned axes.
        transform.SetLocalRotation(transform.LocalRotation() *
                                   engine::Quaternion::Euler(rotation * engine::Time::DeltaTime()));
    }
}
