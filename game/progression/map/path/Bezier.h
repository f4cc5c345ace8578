#pragma once

#include "engine/core/Math.h"

// Points on quadratic and cubic Bézier curves; t is clamped to [0, 1].
namespace Bezier {

engine::Vector2 EvaluateQuadratic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t);
engine::Vector2 EvaluateCubic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d,
                              float t);

} // namespace Bezier
