#pragma once

#include <cstddef>
#include <cstdint>

// Counts calls of the global operator new in this test program (AllocationCounter.cpp replaces
// it). Only the thread that switched counting on is counted; the live bytes are kept for all.
namespace allocation_counter {

struct Totals {
    std::uint64_t count = 0;
    std::uint64_t bytes = 0;
    std::size_t largest = 0;
};

void Start(); // resets the totals and counts on the calling thread
void Stop();
Totals Read();

// Bytes held through the global operator new right now, by every thread, counted from the start
// of the program whether counting is on or not (the allocator's usable size of each block).
std::int64_t LiveBytes();

} // namespace allocation_counter
