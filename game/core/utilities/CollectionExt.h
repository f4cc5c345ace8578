#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>

#include "engine/core/Random.h"

namespace Quadrelin::Core::Runtime {

// Random pick of the utility library, drawing from its own generator so that it leaves the
// engine's global sequence alone.
class CollectionExt {
public:
    // Seeded from the clock when the program starts; tests seed it.
    static inline engine::RandomGenerator random{};

    // A uniformly drawn element of a list or array; an empty one gives a default-made element
    // without drawing.
    template <std::ranges::random_access_range Range>
    static std::ranges::range_value_t<Range> GetRandom(const Range& list) {
        const auto count = std::ranges::size(list);
        if (count == 0) return std::ranges::range_value_t<Range>{};
        const int index = random.NextInt(0, static_cast<int>(count));
        return *(std::ranges::begin(list) + index);
    }
};

} // namespace Quadrelin::Core::Runtime
