// Command lines of any words (the input split at NUL bytes): parsing never
// crashes, a rejected line always says why, and an accepted one holds only
// values in their documented ranges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "app/Options.h"

using koikoi::fuzz::check;
using namespace koikoi::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.ok()) {
        check(!parsed.error.empty(), "a rejection says why");
        return 0;
    }
    const AppOptions& o = parsed.options;
    check((o.width == 0) == (o.height == 0), "a size has both sides or neither");
    check(o.width >= 0 && o.width <= 16384 && o.height >= 0 && o.height <= 16384,
          "a size is in range");
    check(o.screenshotAt >= 0 && o.screenshotAt <= 86400, "a screenshot moment is within a day");
    check(o.screenshotAt == 0 || !o.screenshotFile.empty(), "--at comes with --screenshot");
    for (const auto& [key, value] : o.sets) check(!key.empty(), "a --set names a key");
    return 0;
}
