/*
 * Derives two target scales from the scale found on enable and loops between them in one sequence
 * until disable.
 */
#include "game/core/ui/animation/ScaleBlinker.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void ScaleBlinker::OnEnable() {
    engine::Transform& transform = GetTransform();
    _sequence.Kill();
    _initialScale = transform.LocalScale();
    _startScale = engine::Vector3::Scale(_initialScale, startScaleMultipliers);
    _endScale = engine::Vector3::Scale(_initialScale, endScaleMultipliers);
    // The scale is captured before this return, so OnDisable has the right one to restore even
    // without a pulse.
    if (!(frequency > 0.0f)) return;
    // One pulse has two legs: frequency 2 gives 0.25 seconds each.
    const float half = 1.0f / (2.0f * frequency);
    _sequence = engine::Tweens::CreateSequence();
    _sequence.Append(engine::Tweens::Scale(transform, _startScale, half))
        .Append(engine::Tweens::Scale(transform, _endScale, half))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetLink(*this);
}

void ScaleBlinker::OnDisable() {
    GetTransform().SetLocalScale(_initialScale);
    _sequence.Kill();
}
