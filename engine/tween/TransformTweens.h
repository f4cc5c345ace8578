#pragma once
// Tweens of a Transform. Each is targeted at (and bound to) the transform: KillTweensOf(&transform)
// finds it, and it dies silently with the transform's object.

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Transform;

// Fast takes the shortest turn to the end rotation; FastBeyond360 moves the Euler angles
// themselves, so -360 about z is one full clockwise turn.
enum class RotateMode { Fast, FastBeyond360 };

namespace Tweens {

// Position
Tween Move(Transform& transform, Vector3 position, float duration);
Tween MoveX(Transform& transform, float x, float duration);
Tween MoveY(Transform& transform, float y, float duration);
Tween MoveZ(Transform& transform, float z, float duration);
Tween LocalMove(Transform& transform, Vector3 localPosition, float duration);
Tween LocalMoveX(Transform& transform, float x, float duration);
Tween LocalMoveY(Transform& transform, float y, float duration);
Tween LocalMoveZ(Transform& transform, float z, float duration);

// Rotation (Euler angles in degrees)
Tween Rotate(Transform& transform, Vector3 eulerAngles, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 eulerAngles, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& transform, Quaternion rotation, float duration);
Tween LocalRotateQuaternion(Transform& transform, Quaternion rotation, float duration);

// Scale (local)
Tween Scale(Transform& transform, Vector3 scale, float duration);

// Punch and shake of the local position, local Euler angles and local scale (see Tweens.h).
Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, FadeOut fadeOut = FadeOut::Yes);
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                    float randomness = 90.0f, FadeOut fadeOut = FadeOut::Yes);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                 float randomness = 90.0f, FadeOut fadeOut = FadeOut::Yes);

} // namespace Tweens
} // namespace engine
