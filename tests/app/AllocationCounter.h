#pragma once

#include <cstddef>
#include <cstdint>

// Counts calls of the global operator new in this test program (AllocationCounter.cpp replaces
// it). Only the thread that switched counting on is counted.
namespace allocation_counter {

struct Totals {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    std::size_t largest = 0;
};

void Start(); // resets the totals and counts on the calling thread
void Stop();
Totals Read();

} // namespace allocation_counter
