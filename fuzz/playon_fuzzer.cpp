// A saved match played on: any save that reads is played on to its end by the
// computer's rules on both sides, and at every point where the table would
// save it, the text written reads back as the very same match. A state the
// reader takes that play can carry past one of its limits (a count, a
// number) fails here.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "rules/Autoplay.h"
#include "rules/MatchText.h"
#include "storage/MatchSave.h"

using koikoi::fuzz::check;
namespace rules = koikoi::rules;

// Far more decisions than twelve rounds hold: a match that would go on
// past this is a fault of its own.
constexpr int kMaxDecisions = 12 * 64;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto saved = koikoi::storage::readSaveText(text, error);
    if (!saved) return 0;
    rules::Match& match = saved->match;
    for (int decisions = 0; match.phase() != rules::Phase::matchOver; ++decisions) {
        check(decisions < kMaxDecisions, "a match played on ends");
        const std::string written = koikoi::storage::writeSaveText(*saved);
        const auto again = koikoi::storage::readSaveText(written, error);
        if (!again) std::fprintf(stderr, "refused: %s\n", error.c_str());
        check(again.has_value(), "every state play reaches from a save reads back");
        check(rules::writeMatchText(again->match) == rules::writeMatchText(match),
              "it reads back as the same match");
        // The Normal rules on both sides: the save's level would make a
        // Master seat search, and the states reached are what matters here.
        check(rules::decide(match, {1, 1}), "a match not over has a decision to make");
    }
    return 0;
}
