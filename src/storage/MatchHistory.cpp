/*
 * Keeps the match chart's data as one line of text in the preferences. Recording a match reads the
 * list back, appends to it and stores the whole text again, so entries that were skipped while
 * reading are gone from the store after the next recorded match.
 */
#include "storage/MatchHistory.h"

#include <charconv>
#include <sstream>

#include "base/Log.h"

namespace koikoi::storage {

namespace {

bool readNumber(std::string_view text, int& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

std::vector<MatchRecord> readMatchHistory(const Prefs& prefs) {
    std::vector<MatchRecord> matches;
    std::istringstream entries(prefs.getText(kMatchHistory, ""));
    std::string entry;
    int skipped = 0;
    while (entries >> entry) {
        const std::size_t colon = entry.find(':');
        MatchRecord m;
        // The missing colon is tested first, as the two substr calls rely on its position. "3:-12"
        // gives level 3 and difference -12; "4:5" is skipped for its level.
        if (colon == std::string::npos || !readNumber(std::string_view(entry).substr(0, colon), m.level) ||
            !readNumber(std::string_view(entry).substr(colon + 1), m.difference) || m.level < 0 || m.level > 3) {
            ++skipped;
            continue;
        }
        matches.push_back(m);
    }
    if (skipped > 0) base::logWarning("preference ", kMatchHistory, ": ", skipped, " entries do not read as a match; left out");
    // The newest lie at the end: of 23 stored entries the first 3 go.
    if (matches.size() > static_cast<std::size_t>(kMatchHistoryLength))
        matches.erase(matches.begin(), matches.end() - kMatchHistoryLength);
    return matches;
}

void recordMatchHistory(Prefs& prefs, MatchRecord match) {
    std::vector<MatchRecord> matches = readMatchHistory(prefs);
    matches.push_back(match);
    // Dropping one is enough, since the list just read holds at most kMatchHistoryLength.
    if (matches.size() > static_cast<std::size_t>(kMatchHistoryLength)) matches.erase(matches.begin());
    prefs.setText(kMatchHistory, matchHistoryText(matches));
}

std::string matchHistoryText(const std::vector<MatchRecord>& matches) {
    std::string text;
    for (const MatchRecord& m : matches) {
        if (!text.empty()) text += ' ';
        text += std::to_string(m.level) + ':' + std::to_string(m.difference);
    }
    return text;
}

}  // namespace koikoi::storage
