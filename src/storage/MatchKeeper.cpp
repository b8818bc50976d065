#include "storage/MatchKeeper.h"

#include <charconv>
#include <string_view>

#include "base/Log.h"
#include "storage/RoundBooking.h"

namespace koikoi::storage {

std::optional<BookedRound> parseBookedRound(std::string_view text) {
    BookedRound booked;
    const char* const end = text.data() + text.size();
    const auto [space, idError] = std::from_chars(text.data(), end, booked.match);
    if (idError != std::errc() || booked.match > kMaxMatchNumber || space == end || *space != ' ')
        return std::nullopt;
    const auto [last, roundError] = std::from_chars(space + 1, end, booked.round);
    if (roundError != std::errc() || last != end || booked.round < 1) return std::nullopt;
    return booked;
}

BookedRound readBookedRound(const Prefs& prefs) {
    return parseBookedRound(prefs.getText(kBookedRound, "")).value_or(BookedRound{});
}

MatchKeeper::MatchKeeper(Prefs& prefs, std::string savePath, bool readOnly)
    : prefs_(prefs), save_(std::move(savePath), readOnly), readOnly_(readOnly) {
    if (!readOnly_) bookWhatWasKept();
}

const rules::Match* MatchKeeper::saved() const {
    return save_.saved() ? &save_.saved()->match : nullptr;
}

void MatchKeeper::bookWhatWasKept() {
    if (!save_.saved()) return;
    const SavedMatch kept = *save_.saved();
    // Rounds whose booking could not be saved last time, then a round's end
    // saved but not booked (a kill came in between); the marker skips what
    // already reached the preference file.
    bool booked = false, prompt = false;
    for (const PendingRound& round : kept.pending)
        booked = bookIfNew(round.id, round.match, prompt) || booked;
    if (kept.match.phase() == rules::Phase::roundOver)
        booked = bookIfNew(kept.id, kept.match, prompt) || booked;
    if (!booked && kept.pending.empty()) return;
    if (booked) base::logInfo("saved match: booked the rounds the last run could not save");
    if (!flushBookings()) return;
    if (!kept.pending.empty()) save_.write({kept.id, kept.match, {}});
}

void MatchKeeper::startNew() {
    if (save_.saved()) base::logInfo("saved match: dropped for a new match");
    forget();
}

bool MatchKeeper::resumeSaved() {
    if (!save_.saved()) return false;
    id_ = save_.saved()->id;
    return true;
}

bool MatchKeeper::atDecisionPoint(const rules::Match& match) {
    if (match.phase() == rules::Phase::matchOver) {
        const bool prompt = id_ != 0 && bookOnce(match);
        leave();
        return prompt;
    }
    if (id_ == 0) id_ = nextMatchNumber();
    if (id_ != 0) save_.write({id_, match, pending_});
    return match.phase() == rules::Phase::roundOver && bookOnce(match);
}

std::uint64_t MatchKeeper::nextMatchNumber() {
    const std::uint64_t last = readBookedRound(prefs_).match;
    if (last < kMaxMatchNumber) return last + 1;
    base::logError("saved match: match numbers are used up (", kBookedRound,
             " names match ", last, "); this match is not kept, and its rounds are booked");
    return 0;
}

bool MatchKeeper::bookIfNew(std::uint64_t id, const rules::Match& match, bool& prompt) {
    const BookedRound booked = readBookedRound(prefs_);
    if (booked.match > id || (booked.match == id && booked.round >= match.round())) return false;
    prompt = bookRoundEnd(prefs_, match) || prompt;
    prefs_.setText(kBookedRound, std::to_string(id) + " " + std::to_string(match.round()));
    pending_.push_back({id, match});
    return true;
}

bool MatchKeeper::flushBookings() {
    if (prefs_.flush()) {
        pending_.clear();
        saveFailed_ = false;
        return true;
    }
    // Kept in the saved match until a flush lands, so the next start books
    // them; the player hears of it once.
    if (!saveFailed_ && !readOnly_) {
        saveFailed_ = true;
        ++failureNotices_;
    }
    if (pending_.size() > kMaxPendingRounds) {
        base::logError("saved match: ", pending_.size(), " rounds wait to be saved, more than the ",
                 kMaxPendingRounds, " a save keeps; the oldest stay unsaved");
        pending_.erase(pending_.begin(),
                       pending_.end() - static_cast<std::ptrdiff_t>(kMaxPendingRounds));
    }
    return false;
}

bool MatchKeeper::bookOnce(const rules::Match& match) {
    bool prompt = false;
    if (id_ == 0) {  // match numbers used up: booked without a marker
        if (match.round() <= unnumberedBooked_) return false;  // handed over again
        unnumberedBooked_ = match.round();
        prompt = bookRoundEnd(prefs_, match);
        prefs_.flush();
        return prompt;
    }
    if (!bookIfNew(id_, match, prompt)) return false;
    if (!flushBookings()) save_.write({id_, match, pending_});
    return prompt;
}

void MatchKeeper::leave() {
    forget();
}

void MatchKeeper::forget() {
    id_ = 0;
    unnumberedBooked_ = 0;
    // Rounds still waiting to be saved keep the file: the next save writes
    // them again beside the next match, and a start books them.
    if (pending_.empty()) save_.remove();
}

}  // namespace koikoi::storage
