#include "storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace koikoi::storage {
namespace {

// Links are followed this many times at most (a loop of links ends here).
constexpr int kMaxLinkHops = 16;

// The longest file name the usual file systems take.
constexpr std::size_t kMaxNameBytes = 255;
// Room kept after a temporary's base name for ".tmp-<pid>-XXXXXX".
constexpr std::size_t kTemporarySuffixBytes = 22;

// FNV-1a: a stable hash, so every copy of the game shortens a name alike.
std::uint64_t nameHash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// The part of a temporary's name before ".tmp": the target's name, shortened
// when the longest suffix would not fit after it.
std::string temporaryBase(const std::string& path) {
    const std::string widest = besideName(path, std::string(kTemporarySuffixBytes, '-'));
    return widest.substr(0, widest.size() - kTemporarySuffixBytes);
}

// Whether `rest` (what follows "<base>.tmp") names a temporary whose maker
// has gone: no pid (an older kind of name), or a pid no process has.
bool madeByAGoneProcess(std::string_view rest) {
    if (rest.empty() || (rest.size() == 7 && rest[0] == '-')) return true;
    if (rest.size() < 9 || rest[0] != '-' || rest[rest.size() - 7] != '-') return false;
    const std::string_view digits = rest.substr(1, rest.size() - 8);
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    const pid_t pid = static_cast<pid_t>(std::strtol(std::string(digits).c_str(), nullptr, 10));
    if (pid == ::getpid()) return false;
    return pid <= 0 || (::kill(pid, 0) != 0 && errno == ESRCH);
}

WriteStepProbe probe = nullptr;

void reached(WriteStep step, const std::string& path) {
    if (probe) probe(step, path);
}

bool writeAll(int fd, std::string_view data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

void syncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void setWriteStepProbe(WriteStepProbe p) {
    probe = p;
}

ReadResult readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out,
                         std::string& error) {
    // Non-blocking, so that a pipe planted at the path cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = std::strerror(errno);
        std::error_code ec;
        if (errno == ELOOP && std::filesystem::is_symlink(path, ec))
            error = "it is a symbolic link to '" + std::filesystem::read_symlink(path, ec).string() +
                    "', and only a plain file is read";
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadResult::NotAFile;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return ReadResult::TooLarge;
    }
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            return ReadResult::Failed;
        }
        out.append(buffer, static_cast<std::size_t>(n));
        if (out.size() > maxBytes) {  // it grew while being read
            ::close(fd);
            return ReadResult::TooLarge;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& data) {
    // A fresh name made with O_EXCL: nothing planted in the folder beforehand,
    // a link least of all, is ever opened or written through.
    std::string temp = temporaryBase(path) + ".tmp-" + std::to_string(::getpid()) + "-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return "cannot write a temporary file beside it (" + std::string(std::strerror(errno)) +
               ")";
    reached(WriteStep::temporaryCreated, path);
    const std::string_view whole(data);
    bool written = writeAll(fd, whole.substr(0, whole.size() / 2));
    if (written) {
        reached(WriteStep::halfWritten, path);
        written = writeAll(fd, whole.substr(whole.size() / 2));
    }
    if (written) reached(WriteStep::written, path);
    written = written && ::fsync(fd) == 0;
    const int writeErrno = errno;
    if (written) reached(WriteStep::synced, path);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string error = std::strerror(written ? errno : writeErrno);
        ::unlink(temp.c_str());
        return error;
    }
    reached(WriteStep::renamed, path);
    syncFolderOf(path);
    reached(WriteStep::folderSynced, path);
    return std::nullopt;
}

std::optional<std::string> writeNewFile(const std::string& path, const std::string& data) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return std::string(std::strerror(errno));
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return std::nullopt;
    ::unlink(path.c_str());
    return std::string(std::strerror(written ? errno : writeErrno));
}

void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    // Both the name as it is and the shortened one, for a temporary of
    // either kind left behind.
    for (const std::string& base : {file.filename().string(), fs::path(temporaryBase(path)).filename().string()}) {
    const std::string prefix = base + ".tmp";
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || !madeByAGoneProcess(std::string_view(name).substr(prefix.size())))
            continue;
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid())
            ::unlink(it->path().c_str());
    }
    }
}

std::string besideName(const std::string& path, const std::string& suffix) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string name = file.filename().string();
    if (name.size() + suffix.size() <= kMaxNameBytes) return path + suffix;
    char hash[18];
    std::snprintf(hash, sizeof hash, "-%016llx", static_cast<unsigned long long>(nameHash(name)));
    const std::size_t keep = kMaxNameBytes - suffix.size() - (sizeof hash - 1);
    return (file.parent_path() / (name.substr(0, keep) + hash + suffix)).string();
}

std::string asideName(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = besideName(path, ".damaged");
    for (int n = 2; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n)
        target = besideName(path, ".damaged." + std::to_string(n));
    return target;
}

std::string followLinks(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path current = path;
    for (int hop = 0; hop < kMaxLinkHops && fs::is_symlink(current, ec); ++hop) {
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

}  // namespace koikoi::storage
