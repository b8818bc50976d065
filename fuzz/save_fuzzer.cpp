// The saved match as the game reads it: any bytes are refused or read
// without a crash, and a save that reads writes back to text that reads as
// the very same match.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "storage/MatchSave.h"

using koikoi::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto saved = koikoi::storage::readSaveText(text, error);
    if (!saved) {
        check(!error.empty(), "a refused save says why");
        return 0;
    }
    const std::string written = koikoi::storage::writeSaveText(*saved);
    const auto again = koikoi::storage::readSaveText(written, error);
    check(again.has_value(), "a save written from one that read reads again");
    check(again->id == saved->id, "the match number survives");
    check(koikoi::storage::writeSaveText(*again) == written, "the match survives a write and a read");
    return 0;
}
