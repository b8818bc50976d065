#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it.
#include <sys/vfs.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace koikoi::test {

// Where tests that kill a process at every step of every save keep their
// files: a folder in memory (/dev/shm) where the system has a writable one,
// else the temporary folder. A killed process's writes stay in the page
// cache, so what the tests check is the same in either; on a disk the
// syncs of those saves take most of the suite's time.
inline std::filesystem::path ramBackedTempRoot() {
    constexpr long kTmpfsMagic = 0x01021994;
    struct statfs info {};
    if (::statfs("/dev/shm", &info) == 0 && static_cast<long>(info.f_type) == kTmpfsMagic &&
        ::access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("koikoi-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace koikoi::test
