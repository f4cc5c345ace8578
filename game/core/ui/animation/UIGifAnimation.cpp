#include "game/core/ui/animation/UIGifAnimation.h"

#include "engine/ui/Image.h"

void UIGifAnimation::Start() {
    Func_PlayUIAnim();
}

void UIGifAnimation::Func_PlayUIAnim() {
    IsDone = false;
    m_AnimRoutine = StartRoutine(Step());
}

engine::Routine UIGifAnimation::Step() {
    co_await engine::WaitSeconds(m_Speed);
    if (m_IndexSprite >= static_cast<int>(m_SpriteArray.size())) m_IndexSprite = 0;
    // Without sprites there is nothing to show, but the steps go on as they would.
    if (!m_SpriteArray.empty()) {
        if (engine::Image* image = m_Image.Get())
            image->SetSprite(m_SpriteArray[static_cast<std::size_t>(m_IndexSprite)]);
        ++m_IndexSprite;
    }
    if (!IsDone) m_AnimRoutine = StartRoutine(Step());
}
