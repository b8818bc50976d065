#pragma once
// Where the game's pictures, sounds and texts are. An installed game keeps them
// in share/koikoi beside its games folder (games/../share/koikoi); a game run from
// its build tree finds them in the assets folder next to the binary. When
// $KOIKOI_ASSET_DIR is set (for development) it is the only folder looked at,
// so a wrong setting is reported rather than quietly passed over.
//
// The search takes its candidate folders as plain data, so a platform whose
// assets sit at a fixed path (a packed file system) passes that one folder.
#include <filesystem>
#include <string>
#include <vector>

namespace koikoi::app {

// The installed asset folder relative to the folder of the installed binary.
// The build names it (KOIKOI_INSTALLED_ASSETS, from the install folders).
extern const char* const kInstalledAssetsFromBinary;

// The folders to look in, best first: the override alone when it is not
// empty, else the installed folder and then the build tree's, both found from
// the binary's own folder.
std::vector<std::filesystem::path> assetFolderCandidates(const std::string& override,
                                                         const std::filesystem::path& binaryDir);

// Whether folder holds the game's assets: a text file and the picture and
// sound folders that every build makes.
bool holdsAssets(const std::filesystem::path& folder);

struct AssetFolderSearch {
    std::filesystem::path folder;              // empty when no candidate held the assets
    std::vector<std::filesystem::path> tried;  // every folder looked at, in order
    bool overridden = false;                   // the folders came from $KOIKOI_ASSET_DIR
    bool found() const { return !folder.empty(); }
};

AssetFolderSearch findAssetFolder(const std::vector<std::filesystem::path>& candidates);

// The one-line error of a search that found nothing; it names every folder tried.
std::string assetsNotFoundMessage(const AssetFolderSearch& search);

// The folder of the running binary: from /proc/self/exe, else from argv0.
std::filesystem::path binaryFolder(const char* argv0);

// The whole search the game runs at start-up: $KOIKOI_ASSET_DIR, else the
// folders found from the running binary.
AssetFolderSearch findGameAssets(const char* argv0);

}  // namespace koikoi::app
