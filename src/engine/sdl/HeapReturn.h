#pragma once
// How the C library's heap hands memory back to the system. Large pictures
// come and go during a match (an announcement, the score sheet); without
// these their pages would stay with the process long after they were freed.

namespace koikoi::engine {

// Blocks of kMappedApartBytes or more get mappings of their own, returned the
// moment they are freed. (glibc's own threshold rises to the largest block
// freed so far, after which such blocks stay in the heap once freed.) Call
// once, before the first picture is decoded; it holds for the whole process.
inline constexpr int kMappedApartBytes = 1 << 20;
void mapLargeBlocksApart();

// Gives the pages of the heap's free blocks back to the system, after a lot
// was freed at once.
void returnFreedHeap();

}  // namespace koikoi::engine
