#pragma once
// A check that stops a fuzzer's run with a message when a property of the
// parser does not hold.
#include <cstdio>
#include <cstdlib>

namespace koikoi::fuzz {

inline void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace koikoi::fuzz
