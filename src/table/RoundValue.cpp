#include "table/RoundValue.h"

#include "base/TextTemplate.h"
#include "rules/StopValue.h"

namespace koikoi::table {

std::array<std::string, 2> roundValueTexts(const rules::Match& shown, const TextOf& text) {
    // From the deal to the round's sheet (whose total it then equals); none
    // before the first deal or after the match. The shown match can still
    // read the phase before the deal (the dealer pick, the round before's
    // end) while the dealt cards are on the table, so the hands decide.
    const rules::Phase phase = shown.phase();
    const bool dealt = !shown.player(0).hand.empty() || !shown.player(1).hand.empty();
    if (phase == rules::Phase::matchOver || (phase == rules::Phase::dealerPick && !dealt) || !text) return {};
    std::array<std::string, 2> out;
    for (int seat = 0; seat < 2; ++seat) {
        out[static_cast<size_t>(seat)] =
            base::fillTemplate(text("RoundValue"), {std::to_string(rules::stopValue(shown, seat).total)});
    }
    return out;
}

}  // namespace koikoi::table
