#include "engine/events/Signal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

TEST(Signal, SubscriberAddedTwiceIsCalledTwice) {
    Signal<int> s;
    int sum = 0;
    auto slot = [&](int v) { sum += v; };
    Subscription a = s.Subscribe(slot);
    Subscription b = s.Subscribe(slot);
    s.Emit(3);
    EXPECT_EQ(sum, 6);
    a.Reset();
    s.Emit(3);
    EXPECT_EQ(sum, 9);
}

TEST(Signal, UnsubscribeDuringEmitIsSafe) {
    Signal<> s;
    std::vector<std::string> calls;
    Subscription first, second, third;
    first = s.Subscribe([&] {
        calls.push_back("first");
        first.Reset(); // itself
        third.Reset(); // a later one: not called this time
    });
    second = s.Subscribe([&] {
        calls.push_back("second");
        Subscription late = s.Subscribe([&] { calls.push_back("late"); });
        (void)late; // dropped at once
    });
    third = s.Subscribe([&] { calls.push_back("third"); });
    s.Emit();
    s.Emit();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(s.SubscriberCount(), 1u);
}

TEST(Signal, SlotAddedDuringEmitRunsFromNextEmit) {
    Signal<> s;
    int lateCalls = 0;
    std::optional<Subscription> late;
    Subscription a = s.Subscribe([&] {
        if (!late) late = s.Subscribe([&] { ++lateCalls; });
    });
    s.Emit();
    EXPECT_EQ(lateCalls, 0);
    s.Emit();
    EXPECT_EQ(lateCalls, 1);
}

TEST(Subscription, DroppedOrMovedUnsubscribesOnceAndOutlivesSignal) {
    int calls = 0;
    Subscription kept;
    {
        Signal<> s;
        {
            Subscription temp = s.Subscribe([&] { ++calls; });
            kept = std::move(temp);
        }
        s.Emit();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(kept.IsConnected());
        {
            Subscription gone = s.Subscribe([&] { calls += 100; });
        }
        s.Emit();
        EXPECT_EQ(calls, 2);
    }
    EXPECT_FALSE(kept.IsConnected());
    kept.Reset(); // signal gone: nothing to do, no crash
}

TEST(Signal, SignalDestroyedByItsOwnSlotFinishesEmit) {
    auto s = std::make_unique<Signal<>>();
    int after = 0;
    Subscription a = s->Subscribe([&] { s.reset(); });
    Subscription b = s->Subscribe([&] { ++after; });
    s->Emit();
    EXPECT_EQ(after, 1);
}
