#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// Developer frame-rate label: every RefreshSeconds of counted frame time it shows "FPS: <n>",
// the whole frames per second of that span. Measuring starts anew each time it is enabled.
class FpsBlock : public engine::Component {
public:
    static constexpr float RefreshSeconds = 0.5f;

    engine::Handle<engine::Text> frameCounter;

protected:
    void OnEnable() override;

private:
    engine::Routine Measure();

    engine::RoutineHandle measuring;
};
