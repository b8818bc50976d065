#pragma once
// Keeps a match through the game being closed or killed, and books each of
// its rounds into the statistics exactly once.
//
// Whenever the match waits for the human, and at every round's end, the
// caller hands it here: it is written to the save file (storage/MatchSave.h).
// The computer's turns and the draws between two of the human's decisions
// replay exactly from the saved state and its random source, so saving at
// those points is enough.
//
// A round's end is written in two atomic steps, in this order:
//   1. the match, resting at the round's end, to the save file;
//   2. the round's statistics with the marker "booked_round = <match> <round>"
//      into the preference store, in one flush.
// A kill before 1 leaves the match before the round ended: on resume the
// round is played again and booked then. A kill between 1 and 2 leaves a
// saved round end with no marker: it is booked on resume, from the saved
// match, so with the very result the sheet shows. A kill after 2 leaves the
// marker: the round is never booked again. Every match gets its own number
// (one more than the last that booked a round), so a marker of an earlier
// match never stops a new one's booking.
//
// A booking whose flush fails (a full or read-only disk) is not lost: the
// round stays pending, written into the saved match with every later save,
// and the saved match is not removed, even at the match's end, until a flush
// lands. The next start books every pending round the marker does not cover,
// before anything else, exactly once. Read-only (another copy of the game
// owns the store), nothing is booked at the start and nothing is written.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Match.h"
#include "storage/MatchSave.h"
#include "storage/Prefs.h"

namespace koikoi::storage {

// "<match number> <round>": the last round booked into the statistics.
inline constexpr const char* kBookedRound = "booked_round";

struct BookedRound {
    std::uint64_t match = 0;
    int round = 0;
};
// The marker's text "<match> <round>", or nothing when it is malformed.
std::optional<BookedRound> parseBookedRound(std::string_view text);
// The marker as stored; a missing or malformed one reads as nothing booked.
// The preference file checks the marker as it loads (storage/PrefsFile.h),
// so a damaged one is logged there once and mended at the next save.
BookedRound readBookedRound(const Prefs& prefs);

class MatchKeeper {
  public:
    MatchKeeper(Prefs& prefs, std::string savePath, bool readOnly = false);

    // The match found at the start, to continue; null when there is none.
    const rules::Match* saved() const;
    const MatchSave& file() const { return save_; }
    // Called after every write or removal of the save file.
    void setOnSaved(std::function<void()> onSaved) { save_.setOnSaved(std::move(onSaved)); }

    // The next decision point begins a new match: the saved one is dropped.
    void startNew();
    // Keeping the saved match from now on (what it held unbooked was booked
    // at the start); false when there is none.
    bool resumeSaved();

    // The match waits for the human or a round has just ended: saves it,
    // books a round it ended that is not booked yet, and at the match's end
    // keeps nothing. True when that booking asks for the rating prompt.
    bool atDecisionPoint(const rules::Match& match);

    // The player left the match: nothing is kept.
    void leave();

    // Another copy of the game owns the store: nothing is written.
    bool readOnly() const { return readOnly_; }
    // Rounds booked in memory whose flush has not landed yet.
    std::size_t pendingRounds() const { return pending_.size(); }
    // Counts each run of failing bookings once: the player is told when it
    // grows.
    int failureNotices() const { return failureNotices_; }

  private:
    void bookWhatWasKept();
    bool bookOnce(const rules::Match& match);
    // Books one round unless the marker covers it; true when it booked.
    bool bookIfNew(std::uint64_t id, const rules::Match& match, bool& prompt);
    // Flushes the preferences; false (the rounds kept pending) when it failed.
    bool flushBookings();
    std::uint64_t nextMatchNumber();
    void forget();

    Prefs& prefs_;
    MatchSave save_;
    bool readOnly_ = false;
    std::uint64_t id_ = 0;
    std::vector<PendingRound> pending_;
    int unnumberedBooked_ = 0;  // the last round booked without a match number
    bool saveFailed_ = false;
    int failureNotices_ = 0;
};

}  // namespace koikoi::storage
