/*
 * Pins down how settings kept as text are read, repaired and written, and how the counter helpers
 * change a value. Readers never fail: text they cannot use gives a default or a repaired value,
 * and reading leaves the store as it was. The write functions flush at once, while
 * repairComputerLevel and the counter helpers change the store without flushing, so their caller
 * has to do it.
 */
#include "storage/Settings.h"

#include <gtest/gtest.h>

#include "base/Log.h"
#include "storage/MemoryPrefs.h"
#include "storage/Statistics.h"

namespace koikoi {
namespace {

TEST(Settings, FreshStoreReadsEveryDefault) {
    storage::MemoryPrefs prefs;
    for (const char* key : {storage::kBGMEnable, storage::kSEEnable, storage::kCardTipEnable, storage::kJianJiuEnabel, storage::k7PtDoubleEnable,
                            storage::kKoiDoubleEnable, storage::kHandFour}) {
        EXPECT_TRUE(storage::readBoolSetting(prefs, key)) << key;
    }
    EXPECT_EQ(storage::readComputerLevel(prefs), 0);
    EXPECT_EQ(storage::readIntSetting(prefs, storage::kSelectMonth), 0);
    EXPECT_EQ(storage::readMatchRounds(prefs), 3);
    // This flag is read with an explicit default of false, unlike the switches above, which are on
    // when nothing is stored.
    EXPECT_FALSE(storage::readBoolSetting(prefs, storage::kHaveReview, false));
    for (const char* key : storage::kStatisticsKeys) EXPECT_EQ(prefs.getInt(key, 0), 0);
    EXPECT_TRUE(prefs.entries().empty());  // reading creates nothing
}

// Case and surrounding blanks are ignored. The default for this key is true, so "yes" and "0" give
// true because they are not understood, not because of what they say.
TEST(Settings, BooleanTextParsing) {
    struct Case {
        const char* stored;
        bool value;
    } cases[] = {{"False", false}, {"false", false}, {"FALSE", false}, {" false\t", false},
                 {"True", true},   {"tRuE", true},   {"yes", true},    {"0", true},
                 {"", true}};  // not boolean text: the default
    for (const auto& c : cases) {
        base::LogCapture log;
        storage::MemoryPrefs prefs;
        prefs.setText(storage::kSEEnable, c.stored);
        EXPECT_EQ(storage::readBoolSetting(prefs, storage::kSEEnable), c.value) << '"' << c.stored << '"';
    }
    storage::MemoryPrefs prefs;
    // With a default of false the same kind of text gives false, which separates falling back from
    // treating everything but "false" as true. The log line must name the key.
    prefs.setText(storage::kHaveReview, "garbage");
    base::LogCapture log;
    EXPECT_FALSE(storage::readBoolSetting(prefs, storage::kHaveReview, false));  // its default is False
    EXPECT_TRUE(log.contains(storage::kHaveReview));
}

TEST(Settings, EveryWriteIsFlushedAtOnce) {
    storage::MemoryPrefs prefs;
    storage::writeBoolSetting(prefs, storage::kCardTipEnable, false);
    EXPECT_EQ(prefs.getText(storage::kCardTipEnable, ""), "False");
    // The exact count matters: one flush for each write, neither none nor two.
    EXPECT_EQ(prefs.flushCount(), 1);
    storage::writeBoolSetting(prefs, storage::kCardTipEnable, true);
    EXPECT_EQ(prefs.getText(storage::kCardTipEnable, ""), "True");
    EXPECT_EQ(prefs.flushCount(), 2);
    storage::writeIntSetting(prefs, storage::kSelectMonth, 2);
    EXPECT_EQ(prefs.getText(storage::kSelectMonth, ""), "2");
    EXPECT_EQ(prefs.flushCount(), 3);
}

// Integers are read strictly: blanks or a plus sign, as in " 2 " and "+1", make the text
// unreadable, though booleans allow blanks. For the level, unreadable text gives 0, but a readable
// number outside 0 to 3 gives 2, so "13" becomes 2. "99999999999" does not fit an int and counts
// as unreadable.
TEST(Settings, IntegerSettingsAndTheirRepairs) {
    struct Case {
        const char* stored;
        int level;
        int rounds;
    } cases[] = {{"0", 0, 3}, {"1", 1, 6},   {"2", 2, 12},         {" 2 ", 0, 3}, {"+1", 0, 3},
                 {"3", 3, 3}, {"12", 2, 12}, {"13", 2, 3},         {"-4", 2, 3},  {"x", 0, 3},
                 {"", 0, 3},  {"1.5", 0, 3}, {"99999999999", 0, 3}};
    for (const auto& c : cases) {
        base::LogCapture log;
        storage::MemoryPrefs prefs;
        prefs.setText(storage::kComputerLevel, c.stored);
        prefs.setText(storage::kSelectMonth, c.stored);
        EXPECT_EQ(storage::readComputerLevel(prefs), c.level) << '"' << c.stored << '"';
        EXPECT_EQ(storage::readMatchRounds(prefs), c.rounds) << '"' << c.stored << '"';
        // The house rules must give the same length as readMatchRounds, or the two readers would
        // disagree about when a match ends.
        EXPECT_EQ(storage::readHouseRules(prefs).rounds, c.rounds) << '"' << c.stored << '"';
    }
}

TEST(Settings, EmptyComputerLevelIsWrittenBackAsEasy) {
    storage::MemoryPrefs prefs;
    EXPECT_TRUE(storage::repairComputerLevel(prefs));  // never written
    // The "?" default tells a key that was really written from one that is still missing.
    EXPECT_EQ(prefs.getText(storage::kComputerLevel, "?"), "0");
    prefs.setText(storage::kComputerLevel, "");
    EXPECT_TRUE(storage::repairComputerLevel(prefs));
    EXPECT_EQ(prefs.getText(storage::kComputerLevel, "?"), "0");
    prefs.setText(storage::kComputerLevel, "2");
    // A usable level is left alone, and the false result tells the caller that nothing changed.
    EXPECT_FALSE(storage::repairComputerLevel(prefs));
    EXPECT_EQ(prefs.getText(storage::kComputerLevel, "?"), "2");
    EXPECT_EQ(prefs.flushCount(), 0);
}

TEST(Counters, AddOneAndKeepTheLarger) {
    storage::MemoryPrefs prefs;
    storage::recordAddOne(prefs, storage::GameInfo::kGameCount);
    storage::recordAddOne(prefs, storage::GameInfo::kGameCount);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kGameCount, 0), 2);
    storage::recordMax(prefs, storage::GameInfo::kScore, 5);
    storage::recordMax(prefs, storage::GameInfo::kScore, 3);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kScore, 0), 5);
    // Unreadable text does not block a counter: it counts as 0, so adding one replaces it with 1.
    prefs.setText(storage::GameInfo::kWinCount, "junk");  // not an integer: reads as 0
    storage::recordAddOne(prefs, storage::GameInfo::kWinCount);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kWinCount, 0), 1);
    EXPECT_EQ(prefs.flushCount(), 0);
}

}  // namespace
}  // namespace koikoi
