/*
 * Picks the asset folder by trying a short ordered list and keeping the first that passes the
 * check. findGameAssets drives it: the environment and the binary's folder yield the candidates,
 * findAssetFolder probes them, and the result carries what assetsNotFoundMessage needs to explain
 * a failure. Candidates are built as text, so they need not exist.
 */
#include "app/AssetFolder.h"

#include <cstdlib>
#include <system_error>

#ifndef KOIKOI_INSTALLED_ASSETS
#define KOIKOI_INSTALLED_ASSETS "../share/koikoi"
#endif

namespace koikoi::app {

namespace fs = std::filesystem;

const char* const kInstalledAssetsFromBinary = KOIKOI_INSTALLED_ASSETS;

std::vector<fs::path> assetFolderCandidates(const std::string& override,
                                            const fs::path& binaryDir) {
    if (!override.empty()) return {fs::path(override).lexically_normal()};
    // With the fallback path, a binary in /usr/games gives /usr/share/koikoi first, then
    // /usr/games/assets. An absolute installed path would replace binaryDir altogether.
    return {(binaryDir / kInstalledAssetsFromBinary).lexically_normal(),
            (binaryDir / "assets").lexically_normal()};
}

bool holdsAssets(const fs::path& folder) {
    std::error_code ec;
    // These overloads return false on an error instead of throwing, so an unreadable folder just
    // fails the check.
    return fs::is_regular_file(folder / "English", ec) &&
           fs::is_directory(folder / "pictures", ec) && fs::is_directory(folder / "sound", ec);
}

AssetFolderSearch findAssetFolder(const std::vector<fs::path>& candidates) {
    AssetFolderSearch search;
    for (const fs::path& folder : candidates) {
        // Recorded before the check, so that failed folders reach the error message too.
        search.tried.push_back(folder);
        if (holdsAssets(folder)) {
            search.folder = folder;
            break;
        }
    }
    return search;
}

std::string assetsNotFoundMessage(const AssetFolderSearch& search) {
    std::string message = "the game's pictures, sounds and texts are not in ";
    for (std::size_t i = 0; i < search.tried.size(); ++i) {
        // Two folders read "A nor B", three "A, B nor C".
        if (i > 0) message += i + 1 == search.tried.size() ? " nor " : ", ";
        message += search.tried[i].string();
    }
    if (search.tried.empty()) message += "any folder";
    return message + (search.overridden ? " (the folder KOIKOI_ASSET_DIR names)"
                                        : "; set KOIKOI_ASSET_DIR to the folder that holds them");
}

fs::path binaryFolder(const char* argv0) {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && !self.empty()) return self.parent_path();
    // No /proc: argv0 as the shell gave it, which names a folder when it holds a slash.
    const fs::path given = argv0 ? fs::path(argv0) : fs::path();
    // A bare name without a slash resolves against the current folder.
    const fs::path absolute = fs::absolute(given, ec);
    return ec ? fs::current_path(ec) : absolute.parent_path();
}

AssetFolderSearch findGameAssets(const char* argv0) {
    const char* env = std::getenv("KOIKOI_ASSET_DIR");
    // An unset variable and an empty one both mean no override.
    const std::string override = env ? env : "";
    AssetFolderSearch search =
        findAssetFolder(assetFolderCandidates(override, binaryFolder(argv0)));
    search.overridden = !override.empty();
    return search;
}

}  // namespace koikoi::app
