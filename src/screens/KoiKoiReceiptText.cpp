/*
 * Turns a receipt from the rules into display strings, looking up each key through `text` and
 * filling the templates.
 */
#include "screens/KoiKoiReceiptText.h"

#include "base/TextTemplate.h"
#include "rules/Yaku.h"

namespace koikoi::screens {

ReceiptText receiptText(const cards::KoiKoiReceipt& receipt, const TextOf& text) {
    ReceiptText out;
    const std::string unit = text("Pts");
    for (const cards::SheetLine& line : receipt.stopNow.lines)
        out.rows.push_back({text(line.captionKey), cards::sheetValueText(line, unit)});
    // English says "1 point" but "2 points"; the other languages have one form.
    const bool one = receipt.stopNow.total == 1 && !text("StopNowOne").empty();
    // A total of 1 takes "StopNowOne" if that lookup is not empty; 0, 2 or 22 take "StopNow".
    out.stopNow =
        fillTemplate(text(one ? "StopNowOne" : "StopNow"), {std::to_string(receipt.stopNow.total)});
    for (const cards::NearYaku& near : receipt.nearYaku)
        out.risks.push_back(fillTemplate(text("OpponentNear"),
                                         {std::to_string(near.held), std::to_string(near.needed),
                                          text(cards::yakuFact(near.yaku).captionKey)}));
    // Added last, so it follows the near yaku; KoiKoiPanel shows only the first kMaxRisks entries.
    if (receipt.koiDoublesOpponent) out.risks.push_back(text("KoiRisk"));
    return out;
}

}  // namespace koikoi::screens
