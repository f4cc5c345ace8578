#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
}

// Plays a sprite sequence on an image, one frame every m_Speed seconds, looping. Each step
// waits, shows the next frame and starts the next step unless the animation was stopped; a
// stopped animation still shows the frame of the step that was waiting.
class UIGifAnimation : public engine::Component {
public:
    engine::Handle<engine::Image> m_Image;
    std::vector<std::string> m_SpriteArray;
    float m_Speed = 0.02f; // seconds per frame
    int m_IndexSprite = 0; // the next frame
    bool IsDone = false;

    // Starts a chain of steps; called while one runs, a second chain runs beside the first.
    void Func_PlayUIAnim();
    void Func_StopUIAnim() { IsDone = true; }

protected:
    void Start() override;

private:
    engine::Routine Step();

    engine::RoutineHandle m_AnimRoutine;
};
