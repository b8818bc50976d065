#pragma once
// Typed access to the settings over a Prefs store. Nothing is cached: every
// call reads the store, so a changed setting takes effect at its next read.
// Every write of a setting is flushed at once.
#include <optional>
#include <string>
#include <string_view>

#include "rules/HouseRules.h"
#include "storage/Keys.h"
#include "storage/Prefs.h"

namespace koikoi {

// "true"/"false" in any letter case, surrounding white space ignored.
std::optional<bool> parseBoolText(std::string_view text);
// A decimal integer (optional sign), surrounding white space ignored.
std::optional<int> parseIntText(std::string_view text);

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

// The computer's strength: 0 Easy, 1 Normal, 2 Hard. Any other stored number
// is taken as Hard (the settings screen shows it as its third choice), with
// a log line; unreadable text reads as Easy.
int readComputerLevel(const Prefs& prefs);
// Rounds in a match as "select_month" reads now (see roundsForSelectMonth).
int readMatchRounds(const Prefs& prefs);

// The sake-cup option as the computer reads it: no default, the empty text
// counts as on.
bool readJianJiuForComputer(const Prefs& prefs);

// Adds one to a counter (no flush).
void recordAddOne(Prefs& prefs, const char* key);
// Replaces a counter when `value` is larger (no flush).
void recordMax(Prefs& prefs, const char* key, int value);

class Settings {
  public:
    explicit Settings(Prefs& prefs) : prefs_(prefs) {}

    bool backgroundMusic() const;
    bool soundEffects() const;
    bool cardTips() const;
    // The sake-cup yaku, as the scoring, the checks and the counters read it.
    bool jianJiu() const;
    // The same option as the computer reads it: no default, the empty text counts as on.
    bool jianJiuForComputer() const;
    bool sevenPointDouble() const;
    bool koiDouble() const;
    bool handFour() const;
    // 0 Easy, 1 Normal, 2 Hard. Any other stored number is taken as Hard, as
    // the settings screen shows it; unreadable text reads as Easy.
    int computerLevel() const;
    // The raw match-length choice (0, 1, 2 from the settings screen).
    int selectMonth() const;
    // Rounds in a match: 0, 1, 2 map to 3, 6, 12; another value is the number
    // itself, but a number outside 1..12 reads as 3 (with a log line).
    int roundsPerMatch() const;
    // The start-up music reads the music switch without a default: nothing
    // when it was never written.
    std::optional<bool> backgroundMusicIfSet() const;
    bool haveReview() const;
    void setHaveReview(bool shown);

    void setBackgroundMusic(bool on);
    void setSoundEffects(bool on);
    void setCardTips(bool on);
    void setJianJiu(bool on);
    void setSevenPointDouble(bool on);
    void setKoiDouble(bool on);
    void setHandFour(bool on);
    void setComputerLevel(int level);
    void setSelectMonth(int choice);

    // When "computer_level" is empty (or was never written), writes "0" back
    // without a flush; true if it did.
    bool repairComputerLevel();

    Prefs& prefs() const { return prefs_; }

  private:
    Prefs& prefs_;
};

// Rounds in a match for a raw "select_month" value (see roundsPerMatch).
int roundsForSelectMonth(int choice);

// The house rules as the store holds them now.
cards::HouseRules readHouseRules(const Prefs& prefs);

}  // namespace koikoi
