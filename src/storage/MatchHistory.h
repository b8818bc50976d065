#pragma once
// The last matches played to the end, for the statistics screen's chart:
// each one's score difference (the human's points less the computer's) and
// the strength it was played against, oldest first, the last 20 kept. They
// are stored under one key of the preference store, booked in the same
// flush as the match's other counters; a store from before it has none.
#include <string>
#include <vector>

#include "storage/Prefs.h"

namespace koikoi::storage {

inline constexpr const char* kMatchHistory = "match_history";
inline constexpr int kMatchHistoryLength = 20;

struct MatchRecord {
    int level = 0;       // 0 Easy … 3 Master
    int difference = 0;  // the human's match points less the computer's
    bool operator==(const MatchRecord&) const = default;
};

// The kept matches, oldest first. An entry that does not read as one is
// left out, with a log line, and the rest are kept.
std::vector<MatchRecord> readMatchHistory(const Prefs& prefs);
// Adds a match at the end, dropping the oldest beyond the last 20 (no flush).
void recordMatchHistory(Prefs& prefs, MatchRecord match);

// The stored text: "level:difference" entries separated by spaces.
std::string matchHistoryText(const std::vector<MatchRecord>& matches);

}  // namespace koikoi::storage
