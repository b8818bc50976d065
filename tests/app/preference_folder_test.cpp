// A player's store left in the old per-user folder (<data>/koikoi/koikoi/)
// moves to the new one (<data>/koikoi/) on the first start, and nothing is
// lost or replaced on the way.
#include "app/PreferenceFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/file_text.h"
#include "support/temp_dir.h"

namespace koikoi::app {
namespace {

namespace fs = std::filesystem;

TEST(PreferenceFolder, TheOldFolderMovesAcrossWithoutReplacingAnything) {
    struct Case {
        const char* what;
        const char* oldPrefs;  // nullptr: no such file
        const char* oldMatch;
        const char* newPrefs;
        const char* newMatch;
        // What the new folder holds afterwards, and whether the old one remains.
        const char* wantPrefs;
        const char* wantMatch;
        bool oldFolderStays;
    } cases[] = {
        {"both files move", "old prefs", "old match", nullptr, nullptr, "old prefs", "old match", false},
        {"the preferences alone", "old prefs", nullptr, nullptr, nullptr, "old prefs", nullptr, false},
        {"a store in the new folder wins", "old prefs", "old match", "new prefs", "new match", "new prefs",
         "new match", true},
        {"a move cut short goes on", "old prefs", "old match", "old prefs", nullptr, "old prefs", "old match", true},
        {"nothing to move", nullptr, nullptr, "new prefs", nullptr, "new prefs", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path folder = dir.path() / "koikoi", old = folder / "koikoi";
        fs::create_directories(old);
        const auto put = [](const fs::path& file, const char* text) {
            if (text) std::ofstream(file) << text;
        };
        put(old / "prefs.txt", c.oldPrefs);
        put(old / "prefs.txt.match", c.oldMatch);
        put(folder / "prefs.txt", c.newPrefs);
        put(folder / "prefs.txt.match", c.newMatch);

        movePreferencesOfTheOldFolder(folder.string() + "/");

        const auto holds = [](const fs::path& file, const char* text) {
            return text ? fs::exists(file) && test::slurp(file.string()) == text : !fs::exists(file);
        };
        EXPECT_TRUE(holds(folder / "prefs.txt", c.wantPrefs));
        EXPECT_TRUE(holds(folder / "prefs.txt.match", c.wantMatch));
        EXPECT_EQ(fs::exists(old), c.oldFolderStays);
        // What did not move is still where it was.
        if (c.oldFolderStays) {
            EXPECT_TRUE(holds(old / "prefs.txt", c.oldPrefs));
        }
    }
}

}  // namespace
}  // namespace koikoi::app
