/*
 * Stores an unfinished match, with the rounds still waiting to be booked, as lines of text in one
 * file, and reads it back at construction. Text that does not parse or breaks the order of rounds
 * is moved aside, so that a later save finds the path free. A save is first parsed by the same
 * reader that loads it, then written atomically. The copy in memory follows successful writes
 * only, and a blocked flag keeps both writing and removal away from a file that could not be moved
 * or must not be replaced.
 */
#include "storage/MatchSave.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "base/Log.h"
#include "rules/MatchText.h"
#include "storage/AtomicFile.h"

namespace koikoi::storage {
namespace {

constexpr std::string_view kHeader = "koikoi-save 1";
constexpr std::string_view kIdWord = "match_id ";
constexpr std::string_view kPendingWord = "pending_round ";
// A saved match is about two kilobytes; anything much larger is not one.
constexpr std::size_t kMaxFileBytes = 64u << 10;

// The line of `text` at `pos` (without its newline); `pos` moves past it.
std::string_view takeLine(std::string_view text, std::size_t& pos) {
    pos = std::min(pos, text.size());  // past the end: an empty line
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    const std::string_view line = text.substr(pos, end - pos);
    // After a last line without a newline this is one past the size. The clamp above brings it
    // back on the next call, as substr throws for a start beyond the end.
    pos = end + 1;
    return line;
}

}  // namespace

std::string matchSavePath(const std::string& prefsPath) {
    return besideName(prefsPath, ".match");
}

// The pending rounds stand before the match and carry their own word, so the reader takes rounds
// while it sees that word and treats what remains as the match.
std::string writeSaveText(const SavedMatch& saved) {
    std::string text(kHeader);
    text += '\n';
    text += kIdWord;
    text += std::to_string(saved.id);
    text += '\n';
    for (const PendingRound& round : saved.pending) {
        text += kPendingWord;
        text += std::to_string(round.id);
        text += '\n';
        text += rules::writeMatchText(round.match);
    }
    text += rules::writeMatchText(saved.match);
    return text;
}

namespace {

// A match number from 1 to kMaxMatchNumber, the whole of `digits`.
std::optional<std::uint64_t> matchNumber(std::string_view digits) {
    // Zero is refused because MatchKeeper uses it for a match without a number. A minus sign fails
    // too, as from_chars takes none for an unsigned type.
    std::uint64_t id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || id == 0 ||
        id > kMaxMatchNumber)
        return std::nullopt;
    return id;
}

// The match text starting at `pos`, through its "end" line; `pos` moves past it.
std::string_view takeMatchText(std::string_view text, std::size_t& pos) {
    const std::size_t start = std::min(pos, text.size());
    std::size_t at = start;
    // Text cut short before "end" is returned up to where it stops, leaving readMatchText to judge
    // it.
    while (at < text.size() && takeLine(text, at) != "end") {}
    pos = std::min(at, text.size());
    return text.substr(start, pos - start);
}

}  // namespace

std::optional<SavedMatch> readSaveText(const std::string& text, std::string& error) {
    std::size_t pos = 0;
    const std::string_view all(text);
    if (takeLine(all, pos) != kHeader) {
        error = "not a saved match of this version (its first line is not '" +
                std::string(kHeader) + "')";
        return std::nullopt;
    }
    const std::string_view idLine = takeLine(all, pos);
    SavedMatch saved;
    // The clamp lets a line shorter than the word give empty digits instead of throwing; the word
    // itself is checked just after.
    const auto id = matchNumber(idLine.substr(std::min(kIdWord.size(), idLine.size())));
    if (!idLine.starts_with(kIdWord) || !id) {
        error = "line 2: 'match_id' needs a match number from 1 to " +
                std::to_string(kMaxMatchNumber);
        return std::nullopt;
    }
    saved.id = *id;
    // The condition looks ahead with its own position, so a line that is not a pending round stays
    // unread at pos for the match below.
    for (std::size_t next = pos; takeLine(all, next).starts_with(kPendingWord);) {
        const std::string_view line = takeLine(all, pos);
        const auto pendingId = matchNumber(line.substr(kPendingWord.size()));
        if (!pendingId || saved.pending.size() == kMaxPendingRounds) {
            error = "'" + std::string(line) + "': a pending round needs a match number from 1 to " +
                    std::to_string(kMaxMatchNumber) + ", and at most " +
                    std::to_string(kMaxPendingRounds) + " are kept";
            return std::nullopt;
        }
        rules::MatchTextRead round = rules::readMatchText(takeMatchText(all, pos));
        // Only a finished round can be booked, so a pending match in any other phase spoils the
        // whole file.
        if (!round.match || round.match->phase() != rules::Phase::roundOver) {
            error = "pending round " + std::to_string(saved.pending.size() + 1) + ": " +
                    (round.match ? "it does not rest at a round's end" : round.error);
            return std::nullopt;
        }
        saved.pending.push_back({*pendingId, std::move(*round.match)});
        next = pos;
    }
    // If the text ended at the id line, pos may lie past the end, where substr would throw.
    rules::MatchTextRead read = rules::readMatchText(pos < all.size() ? all.substr(pos) : "");
    if (!read.match) {
        error = "the match: " + read.error;
        return std::nullopt;
    }
    if (read.match->phase() == rules::Phase::matchOver) {
        error = "the match has ended: there is nothing to continue";
        return std::nullopt;
    }
    saved.match = std::move(*read.match);
    // Pending rounds come in the order they were booked, and none after the
    // match as it stands (its own round's end at most, once it has ended).
    const auto order = [](std::uint64_t number, int round) { return std::pair(number, round); };
    // Pairs compare by match number first, then round. With match 7 playing round 4, the latest
    // pending round allowed is (7, 3); once round 4 is over it is (7, 4). A round (6, 12) of an
    // earlier match comes before either.
    const auto latest = order(saved.id, saved.match.round() -
                                            (saved.match.phase() == rules::Phase::roundOver ? 0 : 1));
    for (std::size_t i = 0; i < saved.pending.size(); ++i) {
        const auto at = order(saved.pending[i].id, saved.pending[i].match.round());
        // The order must rise strictly, so the same round listed twice is refused as well.
        if (at > latest || (i > 0 && at <= order(saved.pending[i - 1].id,
                                                  saved.pending[i - 1].match.round()))) {
            error = "pending round " + std::to_string(i + 1) +
                    " is out of order, or after the match as it stands";
            return std::nullopt;
        }
    }
    return saved;
}

MatchSave::MatchSave(std::string path, bool readOnly)
    : path_(std::move(path)), readOnly_(readOnly) {
    // Without a path there is nothing to load, and later writes stay in memory.
    if (!path_.empty()) load();
}

void MatchSave::load() {
    std::string content, error;
    switch (readWholeFile(path_, kMaxFileBytes, content, error)) {
        case ReadResult::Missing:
            if (!readOnly_) removeStaleTemporaries(path_);  // a first save cut short
            return;
        case ReadResult::NotAFile:
            base::logError("saved match: ", path_,
                     " is not a regular file; no match to continue, and it is not written over");
            // From here on write reports a failure and remove leaves the path alone.
            blocked_ = true;
            return;
        case ReadResult::TooLarge:
            keepAside("it is larger than " + std::to_string(kMaxFileBytes) + " bytes");
            return;
        case ReadResult::Failed:
            keepAside("it cannot be read: " + error);
            return;
        case ReadResult::Ok:
            break;
    }
    // Read-only, another process owns the file and may be in the middle of a save, so its
    // temporaries are left.
    if (!readOnly_) removeStaleTemporaries(path_);
    // written_ is not filled here, so the first write after a load goes to the file even when the
    // match is unchanged.
    saved_ = readSaveText(content, error);
    if (!saved_) keepAside(error);
}

// Moves the file out of the way so that saving can go on at the same path. When it has to stay,
// blocked_ is set instead, and it is neither overwritten nor removed.
void MatchSave::keepAside(const std::string& why) {
    if (readOnly_) {
        base::logError("saved match: ", path_, " is damaged (", why,
                 "); no match to continue, and it is left for the window that owns it");
        blocked_ = true;
        return;
    }
    const std::string target = asideName(path_);
    std::error_code ec;
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        base::logError("saved match: ", path_, " is damaged (", why, ") and could not be kept aside as ",
                 target, " (", ec.message(), "); no match to continue, and it is not written over");
        blocked_ = true;
        return;
    }
    asidePath_ = target;
    base::logError("saved match: ", path_, " is damaged (", why, "); kept aside as ", target,
             "; no match to continue");
}

// Returns false with the reason logged when the match could not be kept; saved_ and written_ then
// still describe the last successful write, so the same match handed over again is tried again.
bool MatchSave::write(const SavedMatch& saved) {
    std::string text = writeSaveText(saved);
    // The round's end is handed over at its booking and again at its sheet:
    // what the file already holds is not written again.
    if (saved_ && text == written_) return true;
    std::string failure, readBack;
    if (readOnly_) {
        failure = "saved match: not saving " + path_ + ": the game is already open in another window";
    } else if (!readSaveText(text, readBack)) {
        // Parsing before writing stops a match the next start would reject, such as one already
        // over or with pending rounds out of order, from replacing a file that can be read.
        failure = "saved match: not saving " + path_ + ": it would not read back (" + readBack +
                  "); the old file is unchanged";
    } else if (blocked_) {
        failure = "saved match: not writing " + path_ + ": what lies there is not ours to replace";
    } else if (path_.empty()) {
        // kept in memory only
    } else if (const auto error = writeFileAtomically(path_, text)) {
        failure = "saved match: saving " + path_ + " failed (" + *error + ")";
    }
    if (!failure.empty()) {
        // Retried at every decision; said once until the reason changes.
        if (failure != lastFailure_) base::logError(failure);
        // Success clears this, so a failure that returns after a good save is logged again.
        lastFailure_ = failure;
        return false;
    }
    lastFailure_.clear();
    saved_ = saved;
    written_ = std::move(text);
    // Called last, when saved_ and written_ already hold the new match.
    if (onSaved_ && !path_.empty()) onSaved_();
    return true;
}

// The match in memory is forgotten even when the file has to stay. Clearing written_ also makes a
// later save of the same text reach the file again.
void MatchSave::remove() {
    saved_.reset();
    written_.clear();
    if (blocked_ || readOnly_ || path_.empty()) return;
    // A file that is already gone counts as removed, so the callback still runs.
    if (::unlink(path_.c_str()) != 0 && errno != ENOENT)
        base::logError("saved match: cannot remove ", path_, " (", std::strerror(errno), ")");
    else if (onSaved_)
        onSaved_();
}

}  // namespace koikoi::storage
