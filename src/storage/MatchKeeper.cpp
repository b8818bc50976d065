#include "storage/MatchKeeper.h"

#include <charconv>
#include <string_view>

#include "base/Log.h"
#include "storage/RoundBooking.h"

namespace koikoi {

BookedRound readBookedRound(const Prefs& prefs) {
    const std::string text = prefs.getText(kBookedRound, "");
    if (text.empty()) return {};
    BookedRound booked;
    const char* const end = text.data() + text.size();
    const auto [space, idError] = std::from_chars(text.data(), end, booked.match);
    if (idError == std::errc() && space != end && *space == ' ') {
        const auto [last, roundError] = std::from_chars(space + 1, end, booked.round);
        if (roundError == std::errc() && last == end && booked.round >= 1) return booked;
    }
    logWarning("preferences: ", kBookedRound, " holds '", text,
               "', not '<match> <round>'; taken as nothing booked");
    return {};
}

MatchKeeper::MatchKeeper(Prefs& prefs, std::string savePath)
    : prefs_(prefs), save_(std::move(savePath)) {}

const rules::Match* MatchKeeper::saved() const {
    return save_.saved() ? &save_.saved()->match : nullptr;
}

void MatchKeeper::startNew() {
    if (save_.saved()) logInfo("saved match: dropped for a new match");
    save_.remove();
    id_ = 0;
}

bool MatchKeeper::resumeSaved() {
    if (!save_.saved()) return false;
    id_ = save_.saved()->id;
    // A round's end saved but not booked (the kill came in between) is booked
    // now, before the player can leave its sheet.
    const rules::Match& match = save_.saved()->match;
    if (match.phase() == rules::Phase::roundOver) bookOnce(match);
    return true;
}

bool MatchKeeper::atDecisionPoint(const rules::Match& match) {
    if (match.phase() == rules::Phase::matchOver) {
        const bool prompt = id_ != 0 && bookOnce(match);
        leave();
        return prompt;
    }
    if (id_ == 0) id_ = readBookedRound(prefs_).match + 1;
    save_.write({id_, match});
    return match.phase() == rules::Phase::roundOver && bookOnce(match);
}

bool MatchKeeper::bookOnce(const rules::Match& match) {
    const BookedRound booked = readBookedRound(prefs_);
    if (booked.match == id_ && booked.round >= match.round()) return false;
    const bool prompt = bookRoundEnd(prefs_, match);
    prefs_.setText(kBookedRound, std::to_string(id_) + " " + std::to_string(match.round()));
    prefs_.flush();
    return prompt;
}

void MatchKeeper::leave() {
    save_.remove();
    id_ = 0;
}

}  // namespace koikoi
