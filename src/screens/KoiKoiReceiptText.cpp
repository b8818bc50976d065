#include "screens/KoiKoiReceiptText.h"

#include "base/TextTemplate.h"
#include "rules/Yaku.h"

namespace koikoi::screens {

rules::CardsLeft cardsLeftIn(const rules::Match& match) {
    return {match.stockCount(),
            static_cast<int>(match.player(0).hand.size() + match.player(1).hand.size())};
}

ReceiptText receiptText(const rules::KoiKoiReceipt& receipt, const TextOf& text) {
    ReceiptText out;
    const std::string unit = text("Pts");
    for (const rules::SheetLine& line : receipt.stopNow.lines)
        out.rows.push_back({text(line.captionKey), rules::sheetValueText(line, unit)});
    // English says "1 point" but "2 points"; the other languages have one form.
    const bool one = receipt.stopNow.total == 1 && !text("StopNowOne").empty();
    out.stopNow =
        base::fillTemplate(text(one ? "StopNowOne" : "StopNow"), {std::to_string(receipt.stopNow.total)});
    // The sum that books: the base and every doubling, as the sheet's total
    // line writes it (a single line is its own total).
    if (receipt.stopNow.lines.size() > 1)
        out.rows.push_back({text("Total"), rules::sheetSumText(receipt.stopNow, unit)});
    // What the opponent holds now, and what it books if they stop next turn.
    bool holds = false;
    for (const rules::SheetLine& line : receipt.opponentStop.lines) {
        if (line.doubling) continue;
        holds = true;
        out.risks.push_back(base::fillTemplate(
            text("OpponentHolds"), {text(line.captionKey) + " " + rules::sheetValueText(line, unit)}));
    }
    if (!holds) {
        out.risks.push_back(text("OpponentHoldsNone"));
    } else {
        out.risks.push_back(
            base::fillTemplate(text("OpponentStop"), {rules::sheetSumText(receipt.opponentStop, unit)}));
    }
    if (receipt.opponentCalls > 0)
        out.risks.push_back(base::fillTemplate(text("OpponentCalls"), {std::to_string(receipt.opponentCalls)}));
    for (const rules::NearYaku& near : receipt.nearYaku)
        out.risks.push_back(base::fillTemplate(text("OpponentNear"),
                                         {std::to_string(near.held), std::to_string(near.needed),
                                          text(rules::yakuFact(near.yaku).captionKey)}));
    if (receipt.koiDoublesOpponent) out.risks.push_back(text("KoiRisk"));
    out.risks.push_back(base::fillTemplate(text("CardsLeft"), {std::to_string(receipt.left.stock),
                                                         std::to_string(receipt.left.hands)}));
    return out;
}

}  // namespace koikoi::screens
