#pragma once

#include <cstddef>
#include <deque>

namespace engine {

// Scratch values kept between calls, one per nesting level, for per-frame code that may run
// again from inside itself (a callback that triggers the same pass): each level gets its own
// value, and a value keeps its capacity, so the pass allocates nothing once warm. The caller
// clears what it takes. Single-threaded, like the frame.
template <class T> class ScratchStack {
public:
    class Lease {
    public:
        T& Value() const { return value; }
        ~Lease() { --owner.depth; }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

    private:
        friend class ScratchStack;
        Lease(ScratchStack& stack, T& item) : owner(stack), value(item) {}
        ScratchStack& owner;
        T& value;
    };

    // The deque keeps the outer levels' values in place while an inner level adds its own.
    Lease Acquire() {
        if (levels.size() <= depth) levels.emplace_back();
        return Lease(*this, levels[depth++]);
    }

private:
    std::deque<T> levels;
    std::size_t depth = 0;
};

} // namespace engine
