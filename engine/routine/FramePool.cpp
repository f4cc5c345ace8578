// Recycled coroutine frames (see AllocateFrame in Routine.h).
#include <cstddef>
#include <new>

#include "engine/routine/Routine.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define FLAK_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define FLAK_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define FLAK_POISON(p, n) ((void)(p), (void)(n))
#define FLAK_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {

namespace {
// Frames are kept in lists by size rounded up to Granule bytes; bigger ones are not kept.
constexpr std::size_t Granule = 64;
constexpr std::size_t Classes = 32; // up to 2 KB
constexpr std::size_t MaxKeptPerClass = 4096;

struct FreeFrameNode {
    FreeFrameNode* next;
};

struct FrameLists {
    FreeFrameNode* heads[Classes] = {};
    std::size_t counts[Classes] = {};
};

// Per thread, so that no lock is needed; the engine runs its coroutines on the main thread.
// Kept frames stay reachable from here until the thread ends.
FrameLists& Lists() {
    thread_local FrameLists lists;
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + Granule - 1) / Granule - 1;
}
} // namespace

void* AllocateFrame(std::size_t size) {
    const std::size_t c = ClassOf(size);
    if (c >= Classes) return ::operator new(size);
    FrameLists& lists = Lists();
    if (FreeFrameNode* node = lists.heads[c]) {
        FLAK_UNPOISON(node, (c + 1) * Granule);
        lists.heads[c] = node->next;
        --lists.counts[c];
        return node;
    }
    return ::operator new((c + 1) * Granule);
}

void ReserveFrames(std::size_t count, std::size_t upToBytes) {
    if (count > MaxKeptPerClass) count = MaxKeptPerClass;
    FrameLists& lists = Lists();
    for (std::size_t c = 0; c < Classes && c * Granule < upToBytes; ++c) {
        while (lists.counts[c] < count) {
            auto* node = static_cast<FreeFrameNode*>(::operator new((c + 1) * Granule));
            node->next = lists.heads[c];
            lists.heads[c] = node;
            ++lists.counts[c];
            FLAK_POISON(reinterpret_cast<char*>(node) + sizeof(FreeFrameNode),
                        (c + 1) * Granule - sizeof(FreeFrameNode));
        }
    }
}

void FreeFrame(void* frame, std::size_t size) noexcept {
    if (frame == nullptr) return;
    const std::size_t c = ClassOf(size);
    if (c >= Classes) {
        ::operator delete(frame);
        return;
    }
    FrameLists& lists = Lists();
    if (lists.counts[c] >= MaxKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    auto* node = static_cast<FreeFrameNode*>(frame);
    node->next = lists.heads[c];
    lists.heads[c] = node;
    ++lists.counts[c];
    // A freed frame read or written after this is an error the sanitizer still reports.
    FLAK_POISON(static_cast<char*>(frame) + sizeof(FreeFrameNode), (c + 1) * Granule - sizeof(FreeFrameNode));
}

} // namespace engine::detail
