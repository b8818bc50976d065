#include "table/RoundValue.h"

#include "base/TextTemplate.h"
#include "rules/StopValue.h"

namespace koikoi::table {

std::array<std::string, 2> roundValueTexts(const rules::Match& shown, const TextOf& text) {
    // From the deal to the round's sheet (whose total it then equals); none
    // before the dealer is picked or after the match. A fresh deal shows
    // while the model still reads the round before as over.
    const rules::Phase phase = shown.phase();
    if (phase == rules::Phase::dealerPick || phase == rules::Phase::matchOver || !text) return {};
    std::array<std::string, 2> out;
    for (int seat = 0; seat < 2; ++seat) {
        out[static_cast<size_t>(seat)] =
            base::fillTemplate(text("RoundValue"), {std::to_string(rules::stopValue(shown, seat).total)});
    }
    return out;
}

}  // namespace koikoi::table
