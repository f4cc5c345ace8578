/*
 * Walks the vector front to back; every element must be non-null.
 */
#include "bench/support/VirtualBaseline.h"

void bench::UpdateAll(const std::vector<std::unique_ptr<VirtualBase>>& items) {
    for (const auto& item : items)
        item->Update();
}
