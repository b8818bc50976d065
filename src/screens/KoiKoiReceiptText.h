#pragma once
// The koi-koi receipt in the player's language: one row per score-sheet line
// (caption and value written exactly as the sheet writes them), the stop
// line and the risk facts.
#include <functional>
#include <string>
#include <vector>

#include "rules/KoiKoiReceipt.h"
#include "rules/Match.h"

namespace koikoi::screens {

using TextOf = std::function<std::string(const std::string& key)>;

struct ReceiptRow {
    std::string caption;
    std::string value;
    bool operator==(const ReceiptRow&) const = default;
};

struct ReceiptText {
    std::vector<ReceiptRow> rows;    // the yaku held now, then the doublings
    std::string stopNow;             // "Stop now: 22 points"
    std::vector<std::string> risks;  // facts about playing on
};

// The stock's and both hands' counts of `match` (what the backs show).
rules::CardsLeft cardsLeftIn(const rules::Match& match);

// `text` looks a key up in the current language.
ReceiptText receiptText(const rules::KoiKoiReceipt& receipt, const TextOf& text);

}  // namespace koikoi::screens
