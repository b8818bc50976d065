/*
 * Reads a PNG's size from its first 24 bytes, tests sizes against the limits, and saves surfaces.
 * Saving goes through a memory stream, so SDL_image does the encoding while the file itself is
 * written with system calls whose errors can be checked one by one.
 */
#include "engine/sdl/PngFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace koikoi::engine {
namespace {

// An SDL stream that appends what it is given to a byte vector.
struct MemorySink {
    // The stream keeps only a pointer to the vector, so the vector must outlive it. Closing frees
    // the stream and leaves the bytes.
    static SDL_RWops* open(std::vector<unsigned char>& bytes) {
        SDL_RWops* rw = SDL_AllocRW();
        if (!rw) return nullptr;
        rw->type = SDL_RWOPS_UNKNOWN;
        rw->hidden.unknown.data1 = &bytes;
        rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(of(self).size()); };
        // Writes only append, so the position is always the size. The offset is ignored; this
        // answers a request for the current position, and seeking from the start is an error.
        rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
            if (whence != RW_SEEK_END && whence != RW_SEEK_CUR)
                return SDL_SetError("memory sink cannot seek");
            return static_cast<Sint64>(of(self).size());
        };
        rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        // SDL expects the number of objects written here, not the number of bytes.
        rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            const auto* from = static_cast<const unsigned char*>(data);
            of(self).insert(of(self).end(), from, from + size * count);
            return count;
        };
        rw->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return rw;
    }
    static std::vector<unsigned char>& of(SDL_RWops* rw) {
        return *static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    }
};

// One write() may take only part of the data, so the loop goes on from where the last one stopped.
bool writeAllBytes(int fd, const std::vector<unsigned char>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

// Both limits matter: 8192 × 2048 is exactly the pixel limit and passes, while 8192 × 2049 fails
// although each side is allowed.
bool pictureSizeAllowed(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           static_cast<long long>(width) * height <= kMaxPicturePixels;
}

bool readPngSize(const std::string& file, int& width, int& height) {
    // The signature, then the IHDR chunk: length, type, width, height (big-endian).
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<unsigned char, 24> head{};
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const ssize_t n = ::read(fd, head.data(), head.size());
    ::close(fd);
    // The chunk type sits at byte 12, after the 8-byte signature and the 4-byte length.
    if (n != static_cast<ssize_t>(head.size()) || std::memcmp(head.data(), kSignature, 8) != 0 ||
        std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return false;
    // Joins four bytes, highest first: 00 00 04 00 gives 1024. The casts keep a high first byte
    // from being shifted into an int's sign bit.
    const auto word = [&head](std::size_t at) {
        return (static_cast<std::uint32_t>(head[at]) << 24) |
               (static_cast<std::uint32_t>(head[at + 1]) << 16) |
               (static_cast<std::uint32_t>(head[at + 2]) << 8) | head[at + 3];
    };
    const std::uint32_t w = word(16), h = word(20);
    // A value beyond int is clamped, so it stays positive and pictureSizeAllowed() still refuses
    // it as too large.
    width = w > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(w);
    height = h > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(h);
    return true;
}

bool savePngFile(SDL_Surface* surface, const std::string& file, std::string& error) {
    std::vector<unsigned char> bytes;
    SDL_RWops* sink = MemorySink::open(bytes);
    // The 1 makes SDL_image close the sink, so it is not freed here. Encoding ends before the file
    // is opened, so a failure at this step leaves an existing file as it was.
    if (!sink || IMG_SavePNG_RW(surface, sink, 1) != 0 || bytes.empty()) {
        error = std::string("cannot encode the picture: ") + IMG_GetError();
        return false;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Only a regular file is synced, as devices and pipes may not support it, and only a regular
    // file is removed on failure.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // A device such as /dev/full reports its failure at write time; a plain
    // file may still fail only when synced or closed (a full disk, a quota).
    bool ok = writeAllBytes(fd, bytes) && (!regular || ::fsync(fd) == 0);
    // Saved at once because close() may overwrite errno; the first failure is the one reported.
    int failure = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok) return true;
    error = std::strerror(failure);
    if (regular) ::unlink(file.c_str());
    return false;
}

}  // namespace koikoi::engine
