#pragma once
// How the C library's heap hands memory back to the system. Large pictures
// come and go during a match (an announcement, the score sheet); without
// these their pages would stay with the process long after they were freed.

namespace koikoi::engine {

// Sets the heap up for a small footprint, for the whole process:
// - blocks of kMappedApartBytes or more get mappings of their own, returned
//   the moment they are freed (glibc's own threshold rises to the largest
//   block freed so far, after which such blocks stay in the heap once freed);
// - every thread allocates from the one main heap. glibc would give each
//   thread that allocates at the same time as another (the picture decoders,
//   the GL driver's) a heap of its own, and the free pages left in each add
//   up: a whole match peaked about 4 MiB higher.
// Call once, before any thread is started: glibc reads the second only when
// a thread first allocates.
inline constexpr int kMappedApartBytes = 1 << 20;
void setUpHeap();

// Gives the pages of the heap's free blocks back to the system, after a lot
// was freed at once.
void returnFreedHeap();

}  // namespace koikoi::engine
