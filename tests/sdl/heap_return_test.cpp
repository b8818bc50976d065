// Memory freed by the game leaves the process: large blocks at once, the
// heap's free pages when asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "engine/sdl/HeapReturn.h"

namespace koikoi::engine {
namespace {

long residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

// Written through, so that the compiler keeps every block and its pages.
char* touched(std::size_t bytes) {
    auto* block = static_cast<char*>(std::malloc(bytes));
    if (block) std::memset(block, 1, bytes);
    return block;
}

// glibc's own heap: not another C library's, nor a sanitizer's allocator,
// which holds freed blocks back on purpose.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOIKOI_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KOIKOI_SANITIZED_HEAP 1
#endif
#if defined(__GLIBC__) && !defined(KOIKOI_SANITIZED_HEAP)
constexpr bool kGlibc = true;
#else
constexpr bool kGlibc = false;
#endif

// glibc's own rule would keep the second block in the heap once the first,
// as large, was freed: its threshold rises to the largest block freed.
TEST(HeapReturn, LargeBlocksLeaveTheProcessTheMomentTheyAreFreed) {
    if (!kGlibc) GTEST_SKIP() << "the heap's policy is glibc's";
    mapLargeBlocksApart();
    for (int round = 0; round < 2; ++round) {
        char* block = touched(16 << 20);
        ASSERT_NE(block, nullptr);
        char* after = touched(64);  // so that the block is not at the heap's top
        const long before = residentMiB();
        std::free(block);
        EXPECT_LE(residentMiB(), before - 12) << "block " << round;
        std::free(after);
    }
}

TEST(HeapReturn, TheHeapsFreePagesAreReturnedWhenAsked) {
    if (!kGlibc) GTEST_SKIP() << "the heap's policy is glibc's";
    mapLargeBlocksApart();
    std::vector<char*> blocks;
    for (int i = 0; i < 96; ++i) blocks.push_back(touched(256 << 10));  // 24 MiB under the threshold
    char* after = touched(64);
    for (char* block : blocks) std::free(block);
    const long before = residentMiB();
    returnFreedHeap();
    EXPECT_LE(residentMiB(), before - 16);
    std::free(after);
}

}  // namespace
}  // namespace koikoi::engine
