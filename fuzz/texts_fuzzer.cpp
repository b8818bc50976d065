// A text resource of any bytes: loading never crashes, and every text it
// keeps is valid UTF-8 within the length bound under a key without '=' or a
// line break.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "screens/LocalizationFile.h"

using koikoi::fuzz::check;
using namespace koikoi::screens;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const LocalizationTable table = parseLocalizationText(content, "fuzz");
    for (const auto& [key, text] : table) {
        check(!key.empty(), "no empty key");
        check(key.find_first_of("=\n") == std::string::npos, "a key holds no '=' or line break");
        check(text.find_first_of("=\n") == std::string::npos, "a text holds no '=' or line break");
        check(isValidUtf8(key) && isValidUtf8(text), "keys and texts are valid UTF-8");
        check(text.size() <= kMaxTextBytes, "a text is within the length bound");
    }
    const std::string_view cut = cutToUtf8(content, size / 2);
    check(cut.size() <= size / 2, "a cut is no longer than asked");
    if (isValidUtf8(content)) check(isValidUtf8(cut), "a cut of valid text is valid");
    return 0;
}
