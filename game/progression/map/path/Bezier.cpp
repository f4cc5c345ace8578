/*
 * Evaluates curves by repeated linear interpolation: a quadratic point blends points on its two
 * sides, and a cubic point blends two quadratics that share b and c.
 */
#include "game/progression/map/path/Bezier.h"

namespace Bezier {

engine::Vector2 EvaluateQuadratic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, float t) {
    const engine::Vector2 p = engine::Vector2::Lerp(a, b, t);
    const engine::Vector2 q = engine::Vector2::Lerp(b, c, t);
    return engine::Vector2::Lerp(p, q, t);
}

engine::Vector2 EvaluateCubic(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c, engine::Vector2 d,
                              float t) {
    return engine::Vector2::Lerp(EvaluateQuadratic(a, b, c, t), EvaluateQuadratic(b, c, d, t), t);
}

} // namespace Bezier
