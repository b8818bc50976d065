#pragma once
// The readers and writers of the settings over a Prefs store, the one way the
// game reads each key. Nothing is cached: every call reads the store, so a
// changed setting takes effect at its next read. Every write of a setting is
// flushed at once.
#include <optional>
#include <string_view>

#include "rules/HouseRules.h"
#include "storage/DecimalText.h"
#include "storage/Keys.h"
#include "storage/Prefs.h"

namespace koikoi::storage {

// "true"/"false" in any letter case, surrounding white space ignored.
std::optional<bool> parseBoolText(std::string_view text);

// A boolean setting read with its default text; text that is not a boolean
// reads as the default (with a log line).
bool readBoolSetting(const Prefs& prefs, const char* key, bool defaultValue = true);
// Writes "True" or "False" and flushes.
void writeBoolSetting(Prefs& prefs, const char* key, bool value);
// An integer setting read with the default text "0"; text that is not a
// decimal integer reads as 0 (with a log line).
int readIntSetting(const Prefs& prefs, const char* key);
// Writes the decimal text and flushes.
void writeIntSetting(Prefs& prefs, const char* key, int value);

// The computer's strength: 0 Easy, 1 Normal, 2 Hard, 3 Master. Any other
// stored number is taken as Hard, with a log line; unreadable text reads as Easy.
int readComputerLevel(const Prefs& prefs);
// Rounds in a match as "select_month" reads now (see roundsForSelectMonth).
int readMatchRounds(const Prefs& prefs);

// When "computer_level" is empty (or was never written), writes "0" back
// without a flush; true if it did.
bool repairComputerLevel(Prefs& prefs);

// Adds one to a counter (no flush). Counters stop at the largest int.
void recordAddOne(Prefs& prefs, const char* key);
// Adds a non-negative amount to a counter, the same way.
void recordAdd(Prefs& prefs, const char* key, int amount);
// Replaces a counter when `value` is larger (no flush).
void recordMax(Prefs& prefs, const char* key, int value);

// Rounds in a match for a raw "select_month" value: 0, 1, 2 map to 3, 6, 12;
// another value is the number itself, but one outside 1..12 reads as 3 (with a
// log line).
int roundsForSelectMonth(int choice);

// The house rules as the store holds them now.
rules::HouseRules readHouseRules(const Prefs& prefs);

}  // namespace koikoi::storage
