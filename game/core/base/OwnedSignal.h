#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/events/Signal.h"

// An event that anyone may subscribe to and only its owner raises: the owner class is a friend
// and calls Emit; everyone else sees Subscribe.
template <class Owner, class... Args> class OwnedSignal {
public:
    [[nodiscard]] engine::Subscription Subscribe(std::function<void(Args...)> slot) {
        return signal.Subscribe(std::move(slot));
    }
    std::size_t SubscriberCount() const { return signal.SubscriberCount(); }

private:
    friend Owner;
    void Emit(Args... args) { signal.Emit(args...); }

    engine::Signal<Args...> signal;
};
