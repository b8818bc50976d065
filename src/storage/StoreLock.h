#pragma once
// One game at a time on a preference store: an advisory lock (flock) on the
// file "<store>.lock" beside it, held for as long as this object lives. The
// kernel lets go of it when the process ends, a kill included, so a crash
// never leaves the store locked. A second copy of the game on the same store
// finds it held and opens the store read-only (PrefsFile, MatchSave): it
// writes nothing and removes nothing of the first one's.
#include <string>

namespace koikoi::storage {

class StoreLock {
  public:
    // Tries once, without waiting. `heldElsewhere`: another holder the
    // process knows of (a browser tab holding the page's lock) has it.
    explicit StoreLock(const std::string& storePath, bool heldElsewhere = false);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    // False when another process holds the store: this one must not write it.
    bool owned() const { return owned_; }
    const std::string& path() const { return lockPath_; }

  private:
    // False only when another process holds the lock; a lock that cannot
    // be taken at all is logged and the store is written as before.
    bool tryLock();

    std::string lockPath_;
    int fd_ = -1;
    bool owned_ = true;
};

}  // namespace koikoi::storage
