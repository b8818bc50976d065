// Memory freed by the game leaves the process: large blocks at once, the
// heap's free pages when asked; and every thread allocates from one heap.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>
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
    setUpHeap();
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
    setUpHeap();
    std::vector<char*> blocks;
    for (int i = 0; i < 96; ++i) blocks.push_back(touched(256 << 10));  // 24 MiB under the threshold
    char* after = touched(64);
    for (char* block : blocks) std::free(block);
    const long before = residentMiB();
    returnFreedHeap();
    EXPECT_LE(residentMiB(), before - 16);
    std::free(after);
}

// The main heap lies below the program break; glibc maps each further heap
// far above it. Run in a process of its own: glibc settles how many heaps
// there may be when a second thread first allocates, which another test in
// this process may have done already.
TEST(HeapReturn, AThreadAllocatesFromTheMainHeap) {
    if (!kGlibc) GTEST_SKIP() << "the heap's policy is glibc's";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setUpHeap();
            void* block = nullptr;
            std::thread([&block] { block = std::malloc(64 << 10); }).join();
            const bool inMainHeap =
                block && reinterpret_cast<std::uintptr_t>(block) < reinterpret_cast<std::uintptr_t>(sbrk(0));
            std::_Exit(inMainHeap ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace koikoi::engine
