#pragma once

#include <cstdint>

// Counts calls of the global operator new in this process (the benchmark programs replace it).
namespace bench {
std::uint64_t AllocationCount();
} // namespace bench
