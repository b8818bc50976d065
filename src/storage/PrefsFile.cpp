#include "storage/PrefsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>

#include "base/Log.h"
#include "storage/DecimalText.h"
#include "storage/Statistics.h"

namespace koikoi {
namespace {

constexpr const char* kHeader = "koikoi-prefs 1";

// A preference file is a few hundred bytes; anything much larger is not one,
// and reading it whole would cost its size in memory.
constexpr std::size_t kMaxFileBytes = 1u << 20;
// Links are followed this many times at most (a loop of links ends here).
constexpr int kMaxLinkHops = 16;

enum class ReadResult { Ok, Missing, Failed, NotAFile, TooLarge };

ReadResult readWholeFile(const std::string& path, std::string& out, std::string& error) {
    // Non-blocking, so that a pipe planted at the path cannot stall the start.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = std::strerror(errno);
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ReadResult::NotAFile;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) {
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
        if (out.size() > kMaxFileBytes) {  // it grew while being read
            ::close(fd);
            return ReadResult::TooLarge;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

// The file a chain of links ends at, so that saves go to the link's target and
// the link stays a link. A path that is not a link is returned as it is.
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

bool writeAll(int fd, const std::string& data) {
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

// Writes data to a file that must not exist yet (never through a link); a
// file left half-written is removed. The error text when it fails.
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

// Temporary files a crash left between writing and renaming: ours when they
// are plain files of this user named "<file>.tmp" or "<file>.tmp-XXXXXX".
void removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".tmp";
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name != prefix && !(name.size() == prefix.size() + 7 && name.starts_with(prefix + "-")))
            continue;
        struct stat info {};
        if (::lstat(it->path().c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid())
            ::unlink(it->path().c_str());
    }
}

void syncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The position of the first equals sign that is not escaped, or npos.
std::size_t findSeparator(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=')
            return i;
    }
    return std::string::npos;
}

}  // namespace

std::string PrefsFile::escape(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '=')
            out += "\\=";
        else if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else
            out += c;
    }
    return out;
}

bool PrefsFile::unescape(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (i + 1 >= text.size()) return false;
        const char next = text[++i];
        if (next == '\\' || next == '=') {
            out += next;
        } else if (next == 'x' && i + 2 < text.size()) {
            const int hi = hexDigit(text[i + 1]);
            const int lo = hexDigit(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

PrefsFile::PrefsFile(std::string path) : path_(followLinks(path)) {
    if (path_ != path) logInfo("preferences: ", path, " is a link; reading and saving ", path_);
    load();
}

PrefsFile::~PrefsFile() {
    if (dirty_) flush();
}

void PrefsFile::setInt(const std::string& key, int value) {
    MapPrefs::setInt(key, value);
    dirty_ = true;
}

void PrefsFile::setText(const std::string& key, const std::string& value) {
    MapPrefs::setText(key, value);
    dirty_ = true;
}

void PrefsFile::remove(const std::string& key) {
    if (!has(key)) return;
    MapPrefs::remove(key);
    dirty_ = true;
}

void PrefsFile::load() {
    std::string content, error;
    switch (readWholeFile(path_, content, error)) {
        case ReadResult::Missing:
            logInfo("preferences: no file at ", path_, " yet; starting on defaults");
            return;
        case ReadResult::NotAFile:
            // A folder or a device is nobody's damaged preference file: it is
            // neither moved nor replaced.
            logError("preferences: ", path_,
                     " is not a regular file; starting on defaults and not saving");
            blocked_ = true;
            return;
        case ReadResult::TooLarge:
            logError("preferences: ", path_, " is larger than ", kMaxFileBytes,
                     " bytes, so it is not a preference file; starting on defaults");
            if (!keepAside(nullptr)) blocked_ = true;
            return;
        case ReadResult::Failed:
            logError("preferences: cannot read ", path_, " (", error, "); starting on defaults");
            if (!keepAside(nullptr)) blocked_ = true;
            return;
        case ReadResult::Ok:
            break;
    }
    removeStaleTemporaries(path_);
    parse(content);
}

bool PrefsFile::acceptable(const std::string& key, const std::string& value) {
    static const std::set<std::string, std::less<>> counters = [] {
        std::set<std::string, std::less<>> keys(kStatisticsKeys.begin(), kStatisticsKeys.end());
        keys.insert(kRateCount);
        return keys;
    }();
    return !counters.count(key) || parseCounterText(value).has_value();
}

void PrefsFile::parse(const std::string& content) {
    const std::size_t headerEnd = content.find('\n');
    std::string header = content.substr(0, headerEnd);
    if (!header.empty() && header.back() == '\r') header.pop_back();
    if (header != kHeader) {
        logError("preferences: ", path_, " is damaged (no header line); starting on defaults");
        if (!keepAside(nullptr)) blocked_ = true;
        return;
    }
    int skipped = 0;
    int lineNumber = 1;
    std::size_t pos = headerEnd == std::string::npos ? content.size() : headerEnd + 1;
    while (pos < content.size()) {
        std::size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t sep = findSeparator(line);
        std::string key, value;
        if (sep == std::string::npos || sep == 0 || !unescape(line.substr(0, sep), key) ||
            !unescape(line.substr(sep + 1), value)) {
            logWarning("preferences: skipped malformed line ", lineNumber, " of ", path_);
            ++skipped;
            continue;
        }
        if (!acceptable(key, value)) {
            logWarning("preferences: skipped line ", lineNumber, " of ", path_, ": counter ", key,
                       " holds '", value, "', not a whole number from 0 up");
            ++skipped;
            continue;
        }
        values_[key] = value;
    }
    if (skipped == 0) return;
    // With the original kept aside, the cleaned store is written back at the
    // next flush, so the same lines are not copied aside again at every start.
    if (keepAside(&content))
        dirty_ = true;
    else
        blocked_ = true;
}

bool PrefsFile::keepAside(const std::string* copy) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path_ + ".damaged";
    for (int n = 2; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n)
        target = path_ + ".damaged." + std::to_string(n);
    // A copy is written from the bytes just read rather than copied on disk,
    // so a failed copy can be removed and never leaves a stub behind.
    std::string error;
    if (copy) {
        error = writeNewFile(target, *copy).value_or("");
    } else {
        fs::rename(path_, target, ec);
        if (ec) error = ec.message();
    }
    if (!error.empty()) {
        logError("preferences: could not keep ", path_, " aside as ", target, " (", error,
                 "); it will not be written over");
        return false;
    }
    asidePath_ = target;
    logWarning("preferences: kept the file as it was in ", target);
    return true;
}

void PrefsFile::reportFailure(const std::string& message) {
    // A failing save is retried at every flush; saying so once is enough
    // until the reason changes.
    if (message == lastFailure_) return;
    lastFailure_ = message;
    logError(message);
}

bool PrefsFile::flush() {
    if (blocked_) {
        reportFailure("preferences: not writing " + path_ +
                      ": its old content could not be kept aside");
        return false;
    }
    if (!dirty_) return true;
    std::string data = kHeader;
    data += '\n';
    for (const auto& [key, value] : values_) {
        data += escape(key);
        data += '=';
        data += escape(value);
        data += '\n';
    }
    // A fresh name made with O_EXCL: nothing planted in the folder beforehand,
    // a link least of all, is ever opened or written through.
    std::string temp = path_ + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        reportFailure("preferences: cannot write a temporary file beside " + path_ + " (" +
                      std::strerror(errno) + ")");
        return false;
    }
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path_.c_str()) != 0) {
        reportFailure("preferences: saving " + path_ + " failed (" +
                      std::strerror(written ? errno : writeErrno) + "); the old file is unchanged");
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(path_);
    dirty_ = false;
    lastFailure_.clear();
    if (onSaved_) onSaved_();
    return true;
}

}  // namespace koikoi
