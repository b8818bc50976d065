#include "storage/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Log.h"
#include "storage/AtomicFile.h"

namespace koikoi::storage {

StoreLock::StoreLock(const std::string& storePath, bool heldElsewhere)
    : lockPath_(besideName(followLinks(storePath), ".lock")) {
    owned_ = !heldElsewhere && tryLock();
    if (!owned_)
        base::logWarning("store: the game is already open in another window on ", storePath,
                         "; this one saves nothing");
}

bool StoreLock::tryLock() {
    fd_ = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // A folder the game cannot create a file in takes no save either;
        // the store's own writes then fail and say so.
        base::logWarning("store: cannot open the lock file ", lockPath_, " (", std::strerror(errno),
                         "); going on without it");
        return true;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno == EWOULDBLOCK) return false;
    base::logWarning("store: cannot lock ", lockPath_, " (", std::strerror(errno),
                     "); going on without it");
    return true;
}

StoreLock::~StoreLock() {
    // The lock file stays: removing it could let a third copy lock a new file
    // while a second still waits on the old one.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace koikoi::storage
