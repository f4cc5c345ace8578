/*
 * Replaces the global operator new and delete to measure a program's heap use. Between Start and
 * Stop, allocations made by the calling thread are added to the totals, and the first few can
 * print their stacks. Separately, a running sum of live bytes covers all threads from program
 * start. The new forms go through Count and Held and the delete forms through Release, so both
 * figures stay in step with the heap.
 */
#include "tests/app/AllocationCounter.h"

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

// Under the sanitizers this prints a symbolized stack.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace {
// Counting is per thread, so Start and Stop must be called on the thread being measured.
thread_local bool counting = false;
thread_local bool tracing = false; // inside a trace: its own allocations are not counted
// Shared by all threads and not atomic, so one thread at a time may count.
allocation_counter::Totals totals;
// Atomic because any thread may allocate, and constant-initialized, so allocations made before
// main are summed correctly.
std::atomic<std::int64_t> liveBytes{0};
long traceLeft = -1; // FLAK_ALLOC_TRACE=N prints the stacks of the first N counted allocations

void Trace(std::size_t size) {
    // A negative value means the variable hasn't been read yet; that happens at the first counted
    // allocation, and an unset variable gives 0.
    if (traceLeft < 0) {
        const char* env = std::getenv("FLAK_ALLOC_TRACE");
        traceLeft = env != nullptr ? std::strtol(env, nullptr, 10) : 0;
    }
    if (traceLeft <= 0) return;
    --traceLeft;
    // Printing a stack may itself allocate and come back through Count, which would trace again
    // without this flag.
    tracing = true;
    std::fprintf(stderr, "allocation of %zu bytes:\n", size);
    if (__sanitizer_print_stack_trace != nullptr) {
        __sanitizer_print_stack_trace();
    } else {
        void* frames[32];
        backtrace_symbols_fd(frames, backtrace(frames, 32), STDERR_FILENO);
    }
    tracing = false;
}

void Count(std::size_t size) {
    if (!counting || tracing) return;
    ++totals.count;
    totals.bytes += size;
    totals.largest = std::max(totals.largest, size);
    Trace(size);
}

void* Held(void* p) {
    // Adds the block's real size, which may exceed the request. Release can ask for the same
    // figure from the pointer alone, so the two cancel out.
    if (p != nullptr)
        liveBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}

void Release(void* p) {
    if (p == nullptr) return;
    // The size has to be read before the block is freed.
    liveBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

void* Allocate(std::size_t size) {
    Count(size);
    // malloc(0) may return null, which would look like a failure, so an empty request takes one
    // byte.
    if (void* p = Held(std::malloc(size == 0 ? 1 : size))) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count(size);
    const auto a = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment, as aligned_alloc expects: 100 bytes at 64 give 163
    // / 64 * 64 = 128. Count has already recorded the 100 asked for.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = Held(std::aligned_alloc(a, rounded == 0 ? a : rounded))) return p;
    throw std::bad_alloc();
}
} // namespace

void allocation_counter::Start() {
    // Each Start begins from zero, and the totals stay readable after Stop.
    totals = {};
    counting = true;
}

void allocation_counter::Stop() {
    counting = false;
}

allocation_counter::Totals allocation_counter::Read() {
    return totals;
}

std::int64_t allocation_counter::LiveBytes() {
    return liveBytes.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Count(size);
    // Held passes a null through, so failure reaches the caller as null and not as an exception.
    return Held(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Count(size);
    return Held(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}
// Memory from aligned_alloc is released with plain free, so the aligned forms share Release with
// the others.
void operator delete(void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    Release(p);
}
