#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/base/GameExceptions.h"
#include "game/core/base/MonoManager.h"
#include "game/core/base/ScreenLog.h"
#include "game/core/base/TypeName.h"

// Base of the fading full-screen views and popups. A view is open exactly while its object is
// active: Show opens it (fading the canvas group's alpha in), Hide closes it (fading out, then
// deactivating), TimerClose closes it later.
template <class T> class GameUIView : public MonoManager<T> {
public:
    engine::Handle<engine::CanvasGroup> canvasGroup; // authored; its alpha is what the fades animate

    virtual void Show(float time, std::function<void()> onComplete = {}) {
        engine::CanvasGroup& group = Group();
        engine::Tweens::KillTweensOf(&group, engine::Complete::No);
        StopCloseTimer();
        if (!this->Owner().ActiveSelf()) ScreenLog::Report("view " + TypeNameOf<T>() + " shown");
        this->Owner().SetActive(true);
        if (time != 0.0f) {
            group.SetAlpha(0.0f);
            auto fade = engine::Tweens::Fade(group, 1.0f, time);
            if (onComplete) fade.OnComplete(std::move(onComplete));
        } else {
            group.SetAlpha(1.0f);
            if (onComplete) onComplete();
        }
    }

    virtual void Hide(float time) {
        StopCloseTimer();
        if (time == 0.0f) {
            if (this->Owner().ActiveSelf()) ScreenLog::Report("view " + TypeNameOf<T>() + " hidden");
            this->Owner().SetActive(false);
            return;
        }
        engine::CanvasGroup& group = Group();
        engine::Tweens::KillTweensOf(&group, engine::Complete::No);
        engine::Handle<engine::SceneObject> viewObject(&this->Owner());
        engine::Tweens::Fade(group, 0.0f, time).SetLink(this->Owner()).OnComplete([viewObject] {
            engine::SceneObject* o = viewObject.Get();
            if (o == nullptr) return;
            if (o->ActiveSelf()) ScreenLog::Report("view " + TypeNameOf<T>() + " hidden");
            o->SetActive(false);
        });
    }

    // Closes the view after `timer` seconds of scaled time, with a 0.2 s fade.
    void TimerClose(float timer) {
        StopCloseTimer();
        CloseTimerRoutineC = this->StartRoutine(CloseAfter(timer));
    }

protected:
    engine::RoutineHandle CloseTimerRoutineC;

private:
    engine::CanvasGroup& Group() {
        engine::CanvasGroup* group = canvasGroup.Get();
        if (group == nullptr)
            throw InspectorInitializationException(TypeNameOf<T>() + " has no canvas group to fade");
        return *group;
    }

    void StopCloseTimer() {
        if (!CloseTimerRoutineC.IsEmpty()) this->StopRoutine(CloseTimerRoutineC);
    }

    engine::Routine CloseAfter(float timer) {
        co_await engine::WaitSeconds(timer);
        CloseTimerRoutineC = {};
        Hide(0.2f);
    }
};
