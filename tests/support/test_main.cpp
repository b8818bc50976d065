// The test binary's main. ctest starts one run per case, and each run works
// in a folder of its own, made fresh under the system's temporary folder:
// it is the run's working folder, its TMPDIR (what the tests' temporary
// folders and the games they start are made under) and its XDG_DATA_HOME
// (the per-user preference folder of a game started without --prefs). So no
// test writes beside the build, into the user's files or into the files of a
// test running beside it, wherever the suite is started from. The folder
// goes when every test passed; a run that failed keeps it and says where.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

fs::path makeOwnFolder() {
    std::random_device seed;
    const fs::path root = fs::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder =
            root / ("koikoi-test-" + std::to_string(::getpid()) + "-" + std::to_string(seed() % 1000000));
        std::error_code error;
        if (fs::create_directory(folder, error)) return folder;
    }
    std::fprintf(stderr, "cannot make a folder of its own for the test under %s\n", root.c_str());
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const fs::path started = fs::current_path();
    const fs::path folder = makeOwnFolder();
    setenv("TMPDIR", folder.c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    fs::current_path(folder);

    const int status = RUN_ALL_TESTS();

    std::error_code error;
    fs::current_path(started, error);
    if (status == 0 && ::testing::UnitTest::GetInstance()->Passed()) {
        // Tests may leave files read-only or folders closed to themselves.
        for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error))
            if (entry.is_directory(error)) fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(folder, error);
        if (error) std::fprintf(stderr, "could not remove the test's folder %s: %s\n", folder.c_str(), error.message().c_str());
    } else {
        std::fprintf(stderr, "the test's files are kept in %s\n", folder.c_str());
    }
    return status;
}
