// The preference file as the game reads it from disk: any bytes load without
// a crash, the file is set aside or kept as the rules say, and what loaded
// survives a save and a second load unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "FuzzCheck.h"
#include "FuzzFolder.h"
#include "storage/PrefsFile.h"

namespace fs = std::filesystem;
using koikoi::storage::PrefsFile;
using koikoi::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = koikoi::fuzz::workFolder("prefs");
    koikoi::fuzz::clearFolder(folder);
    const std::string path = (folder / "prefs.txt").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::map<std::string, std::string> loaded;
    {
        PrefsFile prefs(path);
        loaded = prefs.entries();
        for (const auto& [key, value] : loaded) {
            std::string back;
            check(PrefsFile::unescape(PrefsFile::escape(key), back) && back == key,
                  "a key round-trips");
            check(PrefsFile::unescape(PrefsFile::escape(value), back) && back == value,
                  "a value round-trips");
        }
        prefs.setText("fuzz=key\n", "fuzz\\value\x01");
        loaded["fuzz=key\n"] = "fuzz\\value\x01";
        check(prefs.flush(), "a store loaded from a regular file can be saved");
    }
    PrefsFile again(path);
    check(again.entries() == loaded, "what was saved loads back the same");
    check(again.asidePath().empty(), "a file the game wrote is never damaged");
    return 0;
}
