#pragma once

namespace engine {

class Collider;
class SceneObject;
struct Collision;

enum class ContactPhase { Enter, Stay, Exit };

// Calls the contact hooks of every component of an object, disabled ones included (so a
// contact can enable a behaviour). Components destroyed or added during the calls are skipped;
// nothing is called on a destroyed or inactive object. A hook that throws is reported with the
// object's path and the others still run.
class ContactDispatcher {
public:
    static void Trigger(ContactPhase phase, SceneObject& target, Collider& other);
    static void Collide(ContactPhase phase, SceneObject& target, const Collision& collision);
};

} // namespace engine
