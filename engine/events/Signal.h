#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
class SignalCore {
public:
    virtual ~SignalCore() = default;
    virtual void Disconnect(std::uint64_t id) = 0;
};
} // namespace detail

// Keeps one slot connected; unsubscribes when reset, reassigned or destroyed.
// Safe to outlive the signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::SignalCore> core, std::uint64_t id)
        : signal(std::move(core)), slotId(id) {}
    ~Subscription() { Reset(); }
    Subscription(Subscription&& o) noexcept
        : signal(std::move(o.signal)), slotId(std::exchange(o.slotId, 0)) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            signal = std::move(o.signal);
            slotId = std::exchange(o.slotId, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset() {
        if (slotId != 0)
            if (auto core = signal.lock()) core->Disconnect(slotId);
        signal.reset();
        slotId = 0;
    }
    // True while the slot is connected to a live signal.
    bool IsConnected() const { return slotId != 0 && !signal.expired(); }

private:
    std::weak_ptr<detail::SignalCore> signal;
    std::uint64_t slotId = 0;
};

// Holds several subscriptions of one owner; dropping it drops them all.
class SubscriptionSet {
public:
    void Add(Subscription s) { items.push_back(std::move(s)); }
    SubscriptionSet& operator+=(Subscription s) {
        Add(std::move(s));
        return *this;
    }
    void Clear() { items.clear(); }
    std::size_t Size() const { return items.size(); }

private:
    std::vector<Subscription> items;
};

// A list of callbacks called in subscription order. A slot subscribed twice is called twice.
// Slots may unsubscribe themselves or others during Emit; slots added during Emit are first
// called by the next Emit.
template <class... Args> class Signal {
public:
    Signal() : core(std::make_shared<Core>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription Subscribe(std::function<void(Args...)> slot) {
        std::uint64_t id = ++core->nextId;
        core->slots.push_back(std::make_unique<Slot>(Slot{id, std::move(slot)}));
        return Subscription(core, id);
    }

    void Emit(Args... args) {
        // Keep the core alive even if a slot destroys the signal's owner.
        std::shared_ptr<Core> keep = core;
        ++keep->emitDepth;
        const std::size_t count = keep->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Slots live on the heap and are only freed outside Emit, so this one stays valid
            // even if it unsubscribes or the list grows during the call.
            Slot* slot = keep->slots[i].get();
            if (slot->id != 0) slot->fn(args...);
        }
        if (--keep->emitDepth == 0 && keep->dirty) keep->Compact();
    }

    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& s : core->slots)
            if (s->id != 0) ++n;
        return n;
    }
    void Clear() {
        for (auto& s : core->slots)
            s->id = 0;
        core->dirty = true;
        if (core->emitDepth == 0) core->Compact();
    }

private:
    struct Slot {
        std::uint64_t id;
        std::function<void(Args...)> fn;
    };
    struct Core final : detail::SignalCore {
        std::vector<std::unique_ptr<Slot>> slots;
        std::uint64_t nextId = 0;
        int emitDepth = 0;
        bool dirty = false;

        void Disconnect(std::uint64_t id) override {
            for (auto& s : slots)
                if (s->id == id) {
                    s->id = 0;
                    dirty = true;
                    break;
                }
            if (emitDepth == 0) Compact();
        }
        void Compact() {
            std::erase_if(slots, [](const std::unique_ptr<Slot>& s) { return s->id == 0; });
            dirty = false;
        }
    };
    std::shared_ptr<Core> core;
};

} // namespace engine
