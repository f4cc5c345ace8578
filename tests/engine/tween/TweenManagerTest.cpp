/*
 * Checks how the manager finds, kills and completes tweens by target or id, what happens when a
 * target or linked owner is destroyed, and how several managers live side by side. A small fading
 * view acts as a realistic client: it starts fades grouped under its alpha component and kills
 * them by that same key. The other tests group plain float tweens under a chosen key and read the
 * results from the values, the call log and the returned counts. Static calls on Tweens go to the
 * current manager, which is the fixture's unless a test creates a newer one.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Stands in for a canvas group: a component with an alpha.
class AlphaGroup : public Component {
public:
    float alpha = 1.0f;
};

// The base Show/Hide of the game's fading views.
class FadingView {
public:
    explicit FadingView(SceneObject& o) : object(o), group(o.AddComponent<AlphaGroup>()) {}

    void Show(float time, std::function<void()> onComplete = {}) {
        // Has to come before anything else: a fade-out still running would go on lowering alpha
        // and would switch the object off when it ended.
        Tweens::KillTweensOf(&group);
        object.SetActive(true);
        if (time != 0.0f) {
            // A timed show begins from invisible, even if a fade-out was interrupted half way.
            group.alpha = 0.0f;
            Fade(1.0f, time).OnComplete([onComplete] {
                // Calling an empty std::function throws, so the optional callback is tested here
                // and in the instant branch, where it runs before Show returns.
                if (onComplete) onComplete();
            });
        } else {
            group.alpha = 1.0f;
            if (onComplete) onComplete();
        }
    }
    // A zero time switches the object off at once and returns before the kill, so a fade already
    // running keeps going and may still call its callback. A timed hide replaces that fade and
    // starts from whatever alpha it had reached.
    void Hide(float time) {
        if (time == 0.0f) {
            object.SetActive(false);
            return;
        }
        Tweens::KillTweensOf(&group);
        SceneObject* o = &object; // the fade is bound to the group, which dies with the object
        Fade(0.0f, time).OnComplete([o] { o->SetActive(false); });
    }

    SceneObject& object;
    AlphaGroup& group;

private:
    // The target set here is the key that Show and Hide kill by. It also ties the fade to the
    // component's life, which matters because both lambdas hold a plain pointer to it.
    Tween Fade(float to, float time) {
        AlphaGroup* g = &group;
        return Tweens::To<float>([g] { return g->alpha; }, [g](float v) { g->alpha = v; }, to, time)
            .SetEase(Ease::Linear)
            .SetTarget(g);
    }
};

class TweenManagerTest : public TweenFixture {
protected:
    // A linear tween of `target` grouped under `key`.
    template <class T> Tween FloatOf(const T* key, float& target, float end, float duration) {
        return FloatTo(target, end, duration).SetTarget(key);
    }

    // Initialized after the base fixture, so the manager that runs the fades already exists.
    FadingView view{TestScene().CreateObject("View")};
};

} // namespace

// Fading views

TEST_F(TweenManagerTest, ShowDuringAFadeOutKillsItsDeactivation) {
    view.Show(0.0f);
    view.Hide(0.5f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(view.group.alpha, 0.5f);
    int shown = 0;
    view.Show(0.5f, [&] { ++shown; });
    EXPECT_FLOAT_EQ(view.group.alpha, 0.0f);
    // One second is well past the end of the old half-second fade-out, so its deactivation would
    // have shown by now.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(view.group.alpha, 1.0f);
    EXPECT_TRUE(view.object.ActiveSelf()); // the killed fade-out never deactivated it
    EXPECT_EQ(shown, 1);
}

TEST_F(TweenManagerTest, HideDuringAFadeInNeverCallsTheShowCallback) {
    int shown = 0;
    view.Show(0.5f, [&] { ++shown; });
    Step(1, 0.25f);
    // Show's fade is killed, not completed, so its callback is dropped. The fade-out starts from
    // the alpha of 0.5 reached so far.
    view.Hide(0.5f);
    Step(4, 0.25f);
    EXPECT_EQ(shown, 0);
    EXPECT_FLOAT_EQ(view.group.alpha, 0.0f);
    EXPECT_FALSE(view.object.ActiveSelf());
}

TEST_F(TweenManagerTest, InstantHideLeavesTheRunningFadeAlone) {
    int shown = 0;
    view.Show(0.5f, [&] { ++shown; });
    Step(1, 0.25f);
    view.Hide(0.0f);
    EXPECT_FALSE(view.object.ActiveSelf());
    Step(2, 0.25f); // tweens do not care whether their object is active
    EXPECT_FLOAT_EQ(view.group.alpha, 1.0f);
    EXPECT_EQ(shown, 1);
}

TEST_F(TweenManagerTest, CompletingAFadeJumpsToItsEndAndRunsItsCallback) {
    view.Show(0.0f);
    view.Hide(0.5f);
    Step(1, 0.25f);
    // Returns the number of tweens completed. The fade's own completion callback switches the
    // object off within this call, with no step needed.
    EXPECT_EQ(tweens.CompleteTweensOf(&view.group), 1);
    EXPECT_FLOAT_EQ(view.group.alpha, 0.0f);
    EXPECT_FALSE(view.object.ActiveSelf());
    EXPECT_FALSE(tweens.IsTweening(&view.group));
}

// Targets

TEST_F(TweenManagerTest, KillTweensOfTouchesOnlyThatTarget) {
    AlphaGroup& a = TestScene().Spawn<AlphaGroup>("A");
    AlphaGroup& b = TestScene().Spawn<AlphaGroup>("B");
    FloatOf(&a, value, 10.0f, 1.0f).OnKill(Log("a kill")).OnComplete(Log("a complete"));
    FloatOf(&a, other, 10.0f, 1.0f).OnKill(Log("a kill"));
    float bValue = 0.0f;
    FloatOf(&b, bValue, 10.0f, 1.0f);
    Step(2, 0.25f);
    EXPECT_TRUE(tweens.IsTweening(&a));
    // Both tweens under the key are counted and only their kill callbacks run. The values stay at
    // 5 while the other target's tween goes on to 10.
    EXPECT_EQ(tweens.KillTweensOf(&a), 2);
    EXPECT_FALSE(tweens.IsTweening(&a));
    EXPECT_EQ(calls, (Calls{"a kill", "a kill"}));
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FLOAT_EQ(bValue, 10.0f);
    // Nothing is left under this key, so asking for completion changes nothing and the count is 0.
    EXPECT_EQ(tweens.KillTweensOf(&a, Complete::Yes), 0);
}

TEST_F(TweenManagerTest, KillWithCompleteJumpsFiniteTweensToTheirEnd) {
    AlphaGroup& a = TestScene().Spawn<AlphaGroup>("A");
    FloatOf(&a, value, 10.0f, 1.0f).OnComplete(Log("complete")).OnKill(Log("kill"));
    Step(1, 0.25f);
    EXPECT_EQ(Tweens::KillTweensOf(&a, Complete::Yes), 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Completion comes first and removal second, so both callbacks run in that order.
    EXPECT_EQ(calls, (Calls{"complete", "kill"}));
}

TEST_F(TweenManagerTest, CompleteTweensOfLeavesEndlessTweensRunning) {
    AlphaGroup& a = TestScene().Spawn<AlphaGroup>("A");
    Tween endless = FloatOf(&a, value, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    FloatOf(&a, other, 10.0f, 1.0f);
    Step(1, 0.25f);
    // An endless tween has no end to jump to, so it is neither completed nor counted, and it keeps
    // playing.
    EXPECT_EQ(Tweens::CompleteTweensOf(&a), 1);
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenManagerTest, TargetIsFoundThroughAnyOfItsBases) {
    Transform& t = TestScene().CreateObject("Box").GetTransform();
    FloatOf(&t, value, 1.0f, 1.0f);
    EXPECT_TRUE(tweens.IsTweening(static_cast<const Object*>(&t)));
    EXPECT_EQ(tweens.KillTweensOf(static_cast<Component*>(&t)), 1);

    // A polymorphic target whose base does not sit at its start.
    struct Other {
        virtual ~Other() = default;
        int padding = 0;
    };
    struct Base {
        virtual ~Base() = default;
    };
    // Base comes second, so a Base pointer into a widget holds a different address from the widget
    // itself. The assertion below confirms this, since otherwise the lookup would prove nothing.
    // The virtual destructors matter: only from a polymorphic base can the whole object be found.
    struct Widget : Other, Base {};
    Widget widget;
    const Base* base = &widget;
    ASSERT_NE(static_cast<const void*>(base), static_cast<const void*>(&widget));
    FloatOf(&widget, value, 1.0f, 1.0f);
    EXPECT_EQ(tweens.KillTweensOf(base), 1);

    // Anything else is grouped by its address.
    struct Plain {
        float x = 0.0f;
    } plain;
    FloatOf(&plain, plain.x, 1.0f, 1.0f);
    EXPECT_TRUE(Tweens::IsTweening(&plain));
    EXPECT_EQ(tweens.KillTweensOf(&plain), 1);
    // A null target matches nothing.
    EXPECT_EQ(tweens.KillTweensOf(static_cast<const Plain*>(nullptr)), 0);
}

TEST_F(TweenManagerTest, KillingATargetReachesIntoSequences) {
    AlphaGroup& a = TestScene().Spawn<AlphaGroup>("A");
    Sequence s = Tweens::CreateSequence()
                     .Append(FloatOf(&a, value, 10.0f, 1.0f).OnComplete(Log("a complete")))
                     .Append(FloatTo(other, 10.0f, 1.0f))
                     .OnComplete(Log("done"));
    Step(2, 0.25f);
    // The tween inside the sequence jumps from 5 to 10 and counts as one, while its parent plays
    // on. The timeline keeps its length, so the second tween still ends at 2.0, and the completion
    // callback is not called again.
    EXPECT_EQ(tweens.CompleteTweensOf(&a), 1);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_EQ(calls, Calls{"a complete"});
    EXPECT_TRUE(s.IsActive());
    Step(6, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_EQ(calls, (Calls{"a complete", "done"}));
}

TEST_F(TweenManagerTest, KillByIdAndKillAll) {
    FloatTo(10.0f, 1.0f).SetId("intro").OnKill(Log("intro"));
    FloatTo(other, 10.0f, 1.0f).OnComplete(Log("other complete"));
    EXPECT_EQ(tweens.KillTweensById("intro"), 1);
    // The id no longer finds the killed tween, and KillAll below likewise counts only the one that
    // is left.
    EXPECT_EQ(tweens.KillTweensById("intro"), 0);
    EXPECT_EQ(tweens.KillAll(Complete::Yes), 1);
    EXPECT_EQ(calls, (Calls{"intro", "other complete"}));
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Destroyed targets

TEST_F(TweenManagerTest, TweenOfADestroyedTargetDiesSilently) {
    SceneObject& box = TestScene().CreateObject("Box");
    int writes = 0;
    Transform* t = &box.GetTransform();
    Tween tween = Tweens::To<float>([t] { return t->LocalPosition().x; },
                                    [t, &writes](float x) {
                                        ++writes;
                                        t->SetLocalPosition({x, 0, 0});
                                    },
                                    10.0f, 1.0f)
                      .SetTarget(t)
                      .OnUpdate(Log("update"))
                      .OnComplete(Log("complete"))
                      .OnKill(Log("kill"));
    Step(1, 0.25f);
    EXPECT_EQ(writes, 1);
    // The getter and setter hold a plain pointer to the transform, so the tween has to end before
    // either is used again. It ends without completion or kill callback, unlike a tween killed by
    // a call.
    box.Destroy();
    Step(4, 0.25f);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, Calls{"update"});
}

TEST_F(TweenManagerTest, LinkBindsATweenToAnOwnerThatIsNotItsTarget) {
    SceneObject& owner = TestScene().CreateObject("Owner");
    // This tween writes a plain float and has no scene object as target, so the link alone ends it
    // with the owner. The value stays at the 2.5 of the single step.
    Tween t = FloatTo(10.0f, 1.0f).SetLink(owner).OnComplete(Log("complete"));
    Step(1, 0.25f);
    owner.Destroy();
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(TweenManagerTest, RetargetingNeverUnbindsTheAnimatedObject) {
    AlphaGroup& animated = TestScene().Spawn<AlphaGroup>("Animated");
    SceneObject& owner = TestScene().CreateObject("Owner");
    struct Popup {
    } popup;
    int writes = 0;
    AlphaGroup* g = &animated;
    Tween t = Tweens::To<float>([g] { return g->alpha; },
                                [g, &writes](float v) {
                                    ++writes;
                                    g->alpha = v;
                                },
                                0.0f, 1.0f)
                  .SetTarget(g)
                  .SetTarget(&popup) // grouped under the popup from now on
                  .SetLink(owner);
    EXPECT_EQ(tweens.KillTweensOf(&animated), 0);
    EXPECT_TRUE(tweens.IsTweening(&popup));
    Step(1, 0.25f);
    EXPECT_EQ(writes, 1);
    // The owner is still alive here, so only the binding to the animated component can end the
    // tween.
    animated.Owner().Destroy();
    Step(2, 0.25f);
    EXPECT_EQ(writes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenManagerTest, NestedTweenOfADestroyedTargetDiesAndItsSequenceGoesOn) {
    AlphaGroup& a = TestScene().Spawn<AlphaGroup>("A");
    Tween nested = FloatOf(&a, value, 10.0f, 1.0f);
    // Joining to an empty sequence places the tween at 0, so both run side by side. One dies at
    // 0.25 with value at 2.5, and the sequence still completes at 1.0.
    Tweens::CreateSequence().Join(nested).Join(FloatTo(other, 10.0f, 1.0f)).OnComplete(Log("done"));
    Step(1, 0.25f);
    a.Owner().Destroy();
    Step(3, 0.25f);
    EXPECT_FALSE(nested.IsActive());
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_FLOAT_EQ(other, 10.0f);
    EXPECT_EQ(calls, Calls{"done"});
}

// Managers

TEST_F(TweenManagerTest, NewestManagerIsCurrentAndOldHandlesDoNotReachIt) {
    Tween first = FloatTo(10.0f, 1.0f);
    {
        TweenManager second(frameLoop);
        EXPECT_EQ(&TweenManager::Current(), &second);
        EXPECT_FALSE(first.IsActive()); // resolved against the current manager only
        Tween mine = FloatTo(other, 10.0f, 1.0f);
        // Serials differ across managers, so a handle from one cannot be mistaken for a tween of
        // the other.
        EXPECT_NE(mine.Id().serial, first.Id().serial);
        // Both managers hang on the same frame loop, so the older one advances too although its
        // handles do not resolve. That is why value is 5 after the block.
        Step(2, 0.25f);
        EXPECT_FLOAT_EQ(other, 5.0f);
    }
    EXPECT_EQ(&TweenManager::Current(), &tweens);
    EXPECT_TRUE(first.IsActive());
    EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenManagerTest, UnattachedManagerAdvancesOnlyWhenUpdated) {
    TweenManager manual;
    manual.Reserve(8);
    EXPECT_EQ(manual.PooledCount(), 8u);
    // The new manager is the current one and receives this tween, although no frame loop drives
    // it. The steps below therefore move nothing.
    FloatTo(10.0f, 1.0f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The first argument is scaled time and the second unscaled. The tween runs on scaled time, so
    // only the second update moves it, half way to 5.
    manual.Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.0f); // scaled time did not move
    manual.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    // The reserved count is the same with a tween in use, so starting one took an existing slot
    // instead of adding to the pool.
    EXPECT_EQ(manual.PooledCount(), 8u);
}

TEST_F(TweenManagerTest, DroppingTheManagerCallsNoCallbacks) {
    {
        TweenManager scoped(frameLoop);
        FloatTo(10.0f, 1.0f).OnKill(Log("kill")).OnComplete(Log("complete"));
    }
    EXPECT_TRUE(calls.empty());
    // The fixture's manager is current again once the scoped one is gone, so the static call has
    // somewhere to go and finds no fade.
    EXPECT_EQ(Tweens::KillTweensOf(&view.group), 0);
}
