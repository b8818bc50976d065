// Where the game looks for its assets: the installed folder beside bin/, then
// the build tree's, or only the folder $KOIKOI_ASSET_DIR names; a folder counts
// only when it holds texts, pictures and sounds, and a search that finds none
// names every folder it tried.
#include <gtest/gtest.h>

#include <fstream>

#include "app/AssetFolder.h"
#include "support/temp_dir.h"

namespace koikoi::app {
namespace {

namespace fs = std::filesystem;

void makeAssets(const fs::path& folder) {
    fs::create_directories(folder / "pictures");
    fs::create_directories(folder / "sound");
    std::ofstream(folder / "English") << "Easy=Easy\n";
}

TEST(AssetFolder, InstalledThenBuildTreeOrOnlyTheOverride) {
    struct Case {
        const char* what;
        std::vector<const char*> assetFolders;  // made under the temporary folder
        const char* override;                   // "" for none; relative to the temporary folder
        const char* found;                      // "" for none
        std::vector<const char*> tried;
    } cases[] = {
        {"installed", {"prefix/share/koikoi"}, "", "prefix/share/koikoi", {"prefix/share/koikoi"}},
        {"build tree",
         {"prefix/bin/assets"},
         "",
         "prefix/bin/assets",
         {"prefix/share/koikoi", "prefix/bin/assets"}},
        {"installed first",
         {"prefix/share/koikoi", "prefix/bin/assets"},
         "",
         "prefix/share/koikoi",
         {"prefix/share/koikoi"}},
        {"none", {}, "", "", {"prefix/share/koikoi", "prefix/bin/assets"}},
        {"override", {"prefix/share/koikoi", "dev"}, "dev", "dev", {"dev"}},
        // A wrong override is not passed over for the installed folder.
        {"wrong override", {"prefix/share/koikoi"}, "nowhere", "", {"nowhere"}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        for (const char* folder : c.assetFolders) makeAssets(dir.path() / folder);
        const std::string override = *c.override ? (dir.path() / c.override).string() : "";
        const AssetFolderSearch search =
            findAssetFolder(assetFolderCandidates(override, dir.path() / "prefix" / "bin"));
        EXPECT_EQ(search.folder, *c.found ? dir.path() / c.found : fs::path()) << c.what;
        std::vector<fs::path> tried;
        for (const char* folder : c.tried) tried.push_back(dir.path() / folder);
        EXPECT_EQ(search.tried, tried) << c.what;
    }
}

TEST(AssetFolder, AFolderCountsOnlyWithTextsPicturesAndSounds) {
    test::TempDir dir;
    makeAssets(dir.path() / "whole");
    EXPECT_TRUE(holdsAssets(dir.path() / "whole"));
    for (const char* part : {"English", "pictures", "sound"}) {
        const fs::path folder = dir.path() / (std::string("without-") + part);
        makeAssets(folder);
        fs::remove_all(folder / part);
        EXPECT_FALSE(holdsAssets(folder)) << part;
    }
    EXPECT_FALSE(holdsAssets(dir.path() / "absent"));
}

TEST(AssetFolder, TheErrorIsOneLineNamingEveryFolderTried) {
    AssetFolderSearch search;
    search.tried = {"/opt/game/share/koikoi", "/opt/game/bin/assets"};
    const std::string message = assetsNotFoundMessage(search);
    EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    EXPECT_NE(message.find("/opt/game/share/koikoi nor /opt/game/bin/assets"), std::string::npos)
        << message;
    EXPECT_NE(message.find("set KOIKOI_ASSET_DIR"), std::string::npos) << message;

    search.tried = {"/src/assets"};
    search.overridden = true;
    EXPECT_NE(assetsNotFoundMessage(search).find("/src/assets (the folder KOIKOI_ASSET_DIR names)"),
              std::string::npos)
        << assetsNotFoundMessage(search);
}

TEST(AssetFolder, TheBinaryFolderIsWhereThisProgramIs) {
    const fs::path folder = binaryFolder("ignored-on-linux");
    EXPECT_TRUE(fs::exists(folder / "koikoi_tests")) << folder;
}

}  // namespace
}  // namespace koikoi::app
