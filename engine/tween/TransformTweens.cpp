/*
 * Builds tweens of a Transform by giving To, Punch or Shake a getter and a setter for one
 * property, then targeting the result at the transform. The world and local versions differ only
 * in which pair of accessors they use. Single-axis moves tween a float and merge it into the
 * current vector on each write, while the others write the whole value. Rotations run either on
 * Euler angles or on quaternions, chosen by RotateMode.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"

namespace engine::Tweens {

// The lambdas hold a raw pointer: the tween is bound to the transform, so it never runs them
// once the transform's object is destroyed.

Tween Move(Transform& transform, Vector3 position, float duration) {
    Transform* t = &transform;
    return To<Vector3>([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, position,
                       duration)
        .SetTarget(t);
}

Tween MoveX(Transform& transform, float x, float duration) {
    Transform* t = &transform;
    return To<float>([t] { return t->Position().x; },
                     [t](float v) {
                         // Read again on every write, not captured once, so y and z keep whatever
                         // other code or a MoveY running alongside has set. With the position at
                         // (1, 2, 3) and v = 5, the result is (5, 2, 3). A copy taken at creation
                         // would keep undoing those changes.
                         Vector3 p = t->Position();
                         t->SetPosition({v, p.y, p.z});
                     },
                     x, duration)
        .SetTarget(t);
}

Tween MoveY(Transform& transform, float y, float duration) {
    Transform* t = &transform;
    return To<float>([t] { return t->Position().y; },
                     [t](float v) {
                         // Only y is replaced, so this can run beside MoveX and MoveZ. A Move at
                         // the same time writes all three components, and whichever setter runs
                         // last in a step decides y.
                         Vector3 p = t->Position();
                         t->SetPosition({p.x, v, p.z});
                     },
                     y, duration)
        .SetTarget(t);
}

Tween MoveZ(Transform& transform, float z, float duration) {
    Transform* t = &transform;
    return To<float>([t] { return t->Position().z; },
                     [t](float v) {
                         Vector3 p = t->Position();
                         t->SetPosition({p.x, p.y, v});
                     },
                     z, duration)
        .SetTarget(t);
}

Tween LocalMove(Transform& transform, Vector3 localPosition, float duration) {
    Transform* t = &transform;
    return To<Vector3>([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                       localPosition, duration)
        .SetTarget(t);
}

Tween LocalMoveX(Transform& transform, float x, float duration) {
    Transform* t = &transform;
    return To<float>([t] { return t->LocalPosition().x; },
                     [t](float v) {
                         // The read and the write must use the same space. Mixing Position() with
                         // SetLocalPosition() would make y and z jump whenever the parent is not
                         // at the identity.
                         Vector3 p = t->LocalPosition();
                         t->SetLocalPosition({v, p.y, p.z});
                     },
                     x, duration)
        .SetTarget(t);
}

Tween LocalMoveY(Transform& transform, float y, float duration) {
    Transform* t = &transform;
    return To<float>([t] { return t->LocalPosition().y; },
                     [t](float v) {
                         Vector3 p = t->LocalPosition();
                         t->SetLocalPosition({p.x, v, p.z});
                     },
                     y, duration)
        .SetTarget(t);
}

Tween LocalMoveZ(Transform& transform, float z, float duration) {
    Transform* t = &transform;
    return To<float>([t] { return t->LocalPosition().z; },
                     [t](float v) {
                         Vector3 p = t->LocalPosition();
                         t->SetLocalPosition({p.x, p.y, v});
                     },
                     z, duration)
        .SetTarget(t);
}

Tween Rotate(Transform& transform, Vector3 eulerAngles, float duration, RotateMode mode) {
    Transform* t = &transform;
    // The three angles are tweened as plain numbers, so whole turns count. From z = 0 to z = 720
    // with a linear ease, the halfway value is 360, giving two full turns. The mode also fixes the
    // tween's value type, Vector3 here and Quaternion below, which matters to a later From(value).
    if (mode == RotateMode::FastBeyond360)
        return To<Vector3>([t] { return t->EulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); },
                           eulerAngles, duration)
            .SetTarget(t);
    // Converting to a quaternion drops whole turns: 720 about z is the same orientation as 0, so
    // nothing turns, and going from 0 to 350 turns 10 degrees backwards. The called function
    // already sets the target.
    return RotateQuaternion(transform, Quaternion::Euler(eulerAngles), duration);
}

Tween LocalRotate(Transform& transform, Vector3 eulerAngles, float duration, RotateMode mode) {
    Transform* t = &transform;
    // Same choice as in Rotate, but on the angles relative to the parent. Both the getter and the
    // fallback below stay local, so a turning parent carries the animation with it.
    if (mode == RotateMode::FastBeyond360)
        return To<Vector3>([t] { return t->LocalEulerAngles(); },
                           [t](Vector3 v) { t->SetLocalEulerAngles(v); }, eulerAngles, duration)
            .SetTarget(t);
    return LocalRotateQuaternion(transform, Quaternion::Euler(eulerAngles), duration);
}

Tween RotateQuaternion(Transform& transform, Quaternion rotation, float duration) {
    Transform* t = &transform;
    // Going through Rotation() avoids Euler angles altogether, so the path does not depend on how
    // an orientation is split into three angles.
    return To<Quaternion>([t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, rotation,
                          duration)
        .SetTarget(t);
}

Tween LocalRotateQuaternion(Transform& transform, Quaternion rotation, float duration) {
    Transform* t = &transform;
    return To<Quaternion>([t] { return t->LocalRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                          rotation, duration)
        .SetTarget(t);
}

Tween Scale(Transform& transform, Vector3 scale, float duration) {
    Transform* t = &transform;
    return To<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, scale,
                       duration)
        .SetTarget(t);
}

Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    // Works on the local position, so the motion is added within the parent's space and a moving
    // parent does not disturb it. The setter writes all three components, so a LocalMoveX running
    // at the same time competes with it for x.
    return Punch([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, punch,
                 duration, vibrato, elasticity)
        .SetTarget(t);
}

Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    // The punch is in degrees, because it acts on the local Euler angles and not on a quaternion.
    return Punch([t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, punch,
                 duration, vibrato, elasticity)
        .SetTarget(t);
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    Transform* t = &transform;
    return Punch([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration,
                 vibrato, elasticity)
        .SetTarget(t);
}

Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    FadeOut fadeOut) {
    Transform* t = &transform;
    // Shake takes the duration before the strength, whereas Punch takes the punch vector before
    // the duration. Keep the two argument orders apart when changing these forwarders.
    return Shake([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, duration,
                 strength, vibrato, randomness, fadeOut)
        .SetTarget(t);
}

Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                    FadeOut fadeOut) {
    Transform* t = &transform;
    return Shake([t] { return t->LocalEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); },
                 duration, strength, vibrato, randomness, fadeOut)
        .SetTarget(t);
}

Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                 FadeOut fadeOut) {
    Transform* t = &transform;
    // Scale, PunchScale and this one all write the whole local scale. Run together on one
    // transform, they overwrite each other, and the last write in a step is the one that stays.
    return Shake([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, duration, strength,
                 vibrato, randomness, fadeOut)
        .SetTarget(t);
}

} // namespace engine::Tweens
