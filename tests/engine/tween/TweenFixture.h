#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

// A fresh engine with a tween manager on its frame loop, a few plain values to tween, and a
// call log for callbacks.
class TweenFixture : public EngineTest {
protected:
    // A linear tween of `target` (value unless given), so values at known times are exact.
    engine::Tween FloatTo(float& target, float end, float duration) {
        float* p = &target;
        return engine::Tweens::To<float>([p] { return *p; }, [p](float v) { *p = v; }, end, duration)
            .SetEase(engine::Ease::Linear);
    }
    engine::Tween FloatTo(float end, float duration) { return FloatTo(value, end, duration); }

    // A callback that appends `what` to calls.
    std::function<void()> Log(std::string what) {
        return [this, what = std::move(what)] { calls.push_back(what); };
    }
    int CountOf(const std::string& what) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == what ? 1 : 0;
        return n;
    }

    engine::TweenManager tweens{frameLoop};
    float value = 0.0f;
    float other = 0.0f;
    std::vector<std::string> calls;
};
