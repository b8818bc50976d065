#include "engine/sdl/HeapReturn.h"

#include <cstdlib>  // any C library header tells which library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace koikoi::engine {

#if defined(__GLIBC__)
void setUpHeap() {
    mallopt(M_MMAP_THRESHOLD, kMappedApartBytes);
    mallopt(M_ARENA_MAX, 1);
}
void returnFreedHeap() { malloc_trim(0); }
#else
// Other C libraries (the browser's among them) keep their own policy.
void setUpHeap() {}
void returnFreedHeap() {}
#endif

}  // namespace koikoi::engine
