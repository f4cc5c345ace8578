/*
 * Delivers contact events to the components of an object. Trigger and Collide only choose the hook
 * for the phase; ForEachComponent does the walk, guards it against changes made by hooks and
 * reports exceptions. The snapshot lists are shared by all calls and reused.
 */
#include "engine/physics/ContactDispatcher.h"

#include <exception>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/ScratchStack.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
ScratchStack<std::vector<Handle<Component>>>& Snapshots() {
    static ScratchStack<std::vector<Handle<Component>>> snapshots;
    return snapshots;
}

// The target itself must stay valid memory for the whole walk, because its state is read again
// after a hook has run.
template <class Call> void ForEachComponent(SceneObject& target, Call call) {
    if (target.IsDestroyed() || !target.ActiveInHierarchy()) return;
    // Handles, so hooks may destroy or add components while we walk the list; a hook may
    // cause contacts of its own, which take the next level's list.
    const auto lease = Snapshots().Acquire();
    std::vector<Handle<Component>>& snapshot = lease.Value();
    // A reused list may still hold the handles of an earlier walk.
    snapshot.clear();
    for (const auto& c : target.Components())
        snapshot.emplace_back(c.get());
    for (const Handle<Component>& h : snapshot) {
        // Checked before each call, since any hook may destroy or deactivate the object; the
        // remaining components then get nothing.
        if (target.IsDestroyed() || !target.ActiveInHierarchy()) return; // a hook took it away
        Component* c = h.Get();
        // An earlier hook destroyed this component.
        if (c == nullptr) continue;
        try {
            call(*c);
        } catch (...) {
            ReportException(target.Path(), std::current_exception());
        }
    }
}
} // namespace

void ContactDispatcher::Trigger(ContactPhase phase, SceneObject& target, Collider& other) {
    ForEachComponent(target, [&](Component& c) {
        switch (phase) {
        case ContactPhase::Enter:
            c.OnTriggerEnter(other);
            break;
        case ContactPhase::Stay:
            c.OnTriggerStay(other);
            break;
        case ContactPhase::Exit:
            c.OnTriggerExit(other);
            break;
        }
    });
}

void ContactDispatcher::Collide(ContactPhase phase, SceneObject& target, const Collision& collision) {
    ForEachComponent(target, [&](Component& c) {
        switch (phase) {
        case ContactPhase::Enter:
            c.OnCollisionEnter(collision);
            break;
        case ContactPhase::Stay:
            c.OnCollisionStay(collision);
            break;
        case ContactPhase::Exit:
            c.OnCollisionExit(collision);
            break;
        }
    });
}

} // namespace engine
