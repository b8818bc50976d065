/*
 * Pins down base::Random as a seeded generator whose range(low, high) can return low but not high,
 * also when the bounds are equal, reversed or as far apart as 32 bits allow.
 */
#include "base/Random.h"

#include <gtest/gtest.h>

namespace koikoi {
namespace {

TEST(Random, RangeExcludesTheUpperBound) {
    base::Random random(1);
    int seen[5] = {};
    for (int i = 0; i < 5000; ++i) {
        const int v = random.range(2, 7);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 7);
        // The values 2 to 6 map to slots 0 to 4. The ASSERTs above end the test before a stray
        // value could index outside the array.
        ++seen[v - 2];
    }
    for (int count : seen) EXPECT_GT(count, 850);  // every value turns up about 1000 times
}

TEST(Random, EqualOrReversedBoundsYieldTheLowerBound) {
    base::Random random(1);
    EXPECT_EQ(random.range(0, 0), 0);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 3), 5);
    EXPECT_EQ(random.range(-3, -2), -3);
}

TEST(Random, ExtremeBoundsStayInRange) {
    base::Random random(9);
    for (int i = 0; i < 100; ++i) {
        // The span here is 2^32 - 1, more than a 32-bit int can hold, so a plain int subtraction
        // of the bounds would overflow.
        const int v = random.range(INT32_MIN, INT32_MAX);
        EXPECT_LT(v, INT32_MAX);
    }
}

TEST(Random, SeedFixesTheSequence) {
    base::Random a(77), b(77), c(78);
    std::vector<int> sa, sb, sc;
    for (int i = 0; i < 32; ++i) {
        sa.push_back(a.range(0, 48));
        sb.push_back(b.range(0, 48));
        sc.push_back(c.range(0, 48));
    }
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // After 32 draws, reseeding must go back to the first value.
    a.reseed(77);
    EXPECT_EQ(a.range(0, 48), sa[0]);
}

}  // namespace
}  // namespace koikoi
