#pragma once
// Where a test puts pictures for a person to look at: the folder
// $KOIKOI_TEST_PICTURES names (made when missing), else the test's own
// temporary folder, which goes with the test unless it fails. Several tests
// may write into the named folder side by side: each names its pictures
// after itself.
#include <cstdlib>
#include <filesystem>

namespace koikoi::test {

inline std::filesystem::path pictureFolder() {
    const char* named = std::getenv("KOIKOI_TEST_PICTURES");
    const std::filesystem::path folder =
        named && *named ? std::filesystem::path(named) : std::filesystem::temp_directory_path() / "pictures";
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace koikoi::test
