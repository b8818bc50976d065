#pragma once
// The match in progress, kept in its own file beside the preference file
// ("<preference file>.match"), so that a game closed or killed comes back to
// the same table.
//
// Format (UTF-8 text):
//     koikoi-save 1
//     match_id <the match's number>
//     pending_round <match number>       (none or more, each followed by
//     <the match's text at a round's end>  the match as that round ended)
//     <the match's text, rules/MatchText.h>
// The match's number ties the rounds booked into the statistics to the match
// they were booked from (storage/MatchKeeper.h). A pending round is one whose
// booking could not be saved yet: it is booked from here at the next start.
//
// What is written is read back first: a text the reader would refuse is
// never written (logged; the old file stays).
// Saves are atomic (storage/AtomicFile.h). A file that cannot be read, is of
// another version, or holds a damaged or inconsistent match (or one that
// has ended, which no save ever holds) is renamed aside to "<file>.damaged"
// (".damaged.2", …) and logged: the game then has no
// match to continue, and nothing else is touched. Anything at the path that
// is not a regular file is neither read, moved nor written over.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/Match.h"

namespace koikoi::storage {

// Match numbers run from 1 to this; the reader refuses larger ones, so the
// number after the largest is never made.
inline constexpr std::uint64_t kMaxMatchNumber = 1'000'000'000'000'000'000ull;
// Rounds kept pending at most (a season of failing saves); the reader refuses more.
inline constexpr std::size_t kMaxPendingRounds = 40;

// A round's end whose booking is still to be saved.
struct PendingRound {
    std::uint64_t id = 0;
    rules::Match match;  // resting at that round's end
};

struct SavedMatch {
    std::uint64_t id = 0;
    rules::Match match;
    std::vector<PendingRound> pending = {};  // oldest first
};

// The save file's path for a preference file's path.
std::string matchSavePath(const std::string& prefsPath);

// The file's text for a match, and back (nullopt, with `error`, when it is
// not a whole, consistent save of this version).
std::string writeSaveText(const SavedMatch& saved);
std::optional<SavedMatch> readSaveText(const std::string& text, std::string& error);

class MatchSave {
  public:
    // Reads the file at once; a damaged one is set aside then (not when
    // read-only: then nothing is ever written, moved or removed). An empty
    // path keeps the match in memory only: nothing is read or written.
    explicit MatchSave(std::string path, bool readOnly = false);

    // The match found at the start or written since; empty when there is none.
    const std::optional<SavedMatch>& saved() const { return saved_; }
    // Writes the match atomically; false (logged) when it could not.
    bool write(const SavedMatch& saved);
    // Removes the file: nothing is left to continue.
    void remove();

    // Called after every write or removal: a browser copies the folder to
    // its lasting storage then.
    void setOnSaved(std::function<void()> onSaved) { onSaved_ = std::move(onSaved); }

    const std::string& path() const { return path_; }
    // Where a damaged file was put, or empty.
    const std::string& asidePath() const { return asidePath_; }

  private:
    void load();
    void keepAside(const std::string& why);

    std::string path_;
    std::string asidePath_;
    std::optional<SavedMatch> saved_;
    std::string written_;      // the text last written, while saved_ holds it
    bool readOnly_ = false;    // another copy of the game owns the store
    bool blocked_ = false;     // something that is not our file lies at the path
    std::string lastFailure_;  // the save failure last logged
    std::function<void()> onSaved_;
};

}  // namespace koikoi::storage
