#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Require.h"

namespace engine {

// A pool of reusable items. Items taken out by Get come back through Release; beyond
// maxSize idle items, released ones are destroyed. T is usually a pointer or a handle.
template <class T> class ObjectPool {
public:
    struct Callbacks {
        std::function<T()> create;         // required
        std::function<void(T&)> onGet;     // optional
        std::function<void(T&)> onRelease; // optional
        std::function<void(T&)> onDestroy; // optional
    };

    explicit ObjectPool(Callbacks callbacks, std::size_t defaultCapacity = 10, std::size_t maxSize = 10000)
        : cb(std::move(callbacks)), maxIdle(maxSize) {
        Require(static_cast<bool>(cb.create), "ObjectPool needs a create function");
        Require(maxSize > 0, "ObjectPool max size must be positive");
        idle.reserve(defaultCapacity);
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T item = [&] {
            if (idle.empty()) {
                ++countAll;
                return cb.create();
            }
            T back = std::move(idle.back());
            idle.pop_back();
            return back;
        }();
        if (cb.onGet) cb.onGet(item);
        return item;
    }

    void Release(T item) {
        if (cb.onRelease) cb.onRelease(item);
        if (idle.size() < maxIdle) {
            idle.push_back(std::move(item));
        } else {
            --countAll;
            if (cb.onDestroy) cb.onDestroy(item);
        }
    }

    // Destroys every idle item.
    void Clear() {
        for (auto& item : idle)
            if (cb.onDestroy) cb.onDestroy(item);
        countAll -= idle.size();
        idle.clear();
    }

    std::size_t CountInactive() const { return idle.size(); }
    std::size_t CountAll() const { return countAll; }
    std::size_t CountActive() const { return countAll - idle.size(); }

private:
    Callbacks cb;
    std::size_t maxIdle;
    std::size_t countAll = 0;
    std::vector<T> idle;
};

} // namespace engine
