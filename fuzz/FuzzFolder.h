#pragma once
// A folder of the fuzzer's own for the files an input is written to, in
// memory where the system has /dev/shm, so the many writes cost no disk.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace koikoi::fuzz {

inline std::filesystem::path workFolder(const std::string& fuzzer) {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    return base / ("koikoi-fuzz-" + fuzzer + "-" + std::to_string(::getpid()));
}

// Empties the folder for the next input.
inline void clearFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
}

}  // namespace koikoi::fuzz
