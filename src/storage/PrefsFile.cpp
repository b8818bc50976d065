#include "storage/PrefsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/Log.h"

namespace koikoi {
namespace {

constexpr const char* kHeader = "koikoi-prefs 1";

enum class ReadResult { Ok, Missing, Failed };

ReadResult readWholeFile(const std::string& path, std::string& out, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = std::strerror(errno);
        return ReadResult::Failed;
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
    }
    ::close(fd);
    return ReadResult::Ok;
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

PrefsFile::PrefsFile(std::string path) : path_(std::move(path)) {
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
        case ReadResult::Failed:
            logError("preferences: cannot read ", path_, " (", error, "); starting on defaults");
            if (!keepAside(false)) blocked_ = true;
            return;
        case ReadResult::Ok:
            break;
    }
    parse(content);
}

void PrefsFile::parse(const std::string& content) {
    const std::size_t headerEnd = content.find('\n');
    std::string header = content.substr(0, headerEnd);
    if (!header.empty() && header.back() == '\r') header.pop_back();
    if (header != kHeader) {
        logError("preferences: ", path_, " is damaged (no header line); starting on defaults");
        if (!keepAside(false)) blocked_ = true;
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
        values_[key] = value;
    }
    if (skipped == 0) return;
    // With the original kept aside, the cleaned store is written back at the
    // next flush, so the same lines are not copied aside again at every start.
    if (keepAside(true)) dirty_ = true;
    else blocked_ = true;
}

bool PrefsFile::keepAside(bool copy) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string target = path_ + ".damaged";
    for (int n = 2; fs::exists(target, ec) || fs::is_symlink(target, ec); ++n)
        target = path_ + ".damaged." + std::to_string(n);
    if (copy)
        fs::copy_file(path_, target, fs::copy_options::none, ec);
    else
        fs::rename(path_, target, ec);
    if (ec) {
        logError("preferences: could not keep ", path_, " aside as ", target, " (", ec.message(),
                 "); it will not be written over");
        return false;
    }
    asidePath_ = target;
    logWarning("preferences: kept the file as it was in ", target);
    return true;
}

bool PrefsFile::flush() {
    if (blocked_) {
        logError("preferences: not writing ", path_, ": its old content could not be kept aside");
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
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logError("preferences: cannot write ", temp, " (", std::strerror(errno), ")");
        return false;
    }
    const bool written = writeAll(fd, data) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path_.c_str()) != 0) {
        logError("preferences: saving ", path_, " failed (",
                 std::strerror(written ? errno : writeErrno), "); the old file is unchanged");
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(path_);
    dirty_ = false;
    if (onSaved_) onSaved_();
    return true;
}

}  // namespace koikoi
