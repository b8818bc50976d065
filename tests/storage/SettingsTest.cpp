/*
 * Checks how stored text becomes game settings and counters, on a store held in memory. Readers
 * take the store and a key, and fall back to a default when the text is absent or unusable,
 * without writing anything. Setting writers flush by themselves, whereas the level repair and the
 * counters change the store and leave the flush to their caller; flushCount tells the two apart.
 */
#include "storage/Settings.h"

#include <gtest/gtest.h>

#include "base/Log.h"
#include "storage/MemoryPrefs.h"
#include "storage/Statistics.h"

namespace koikoi {
namespace {

TEST(Settings, FreshStoreReadsEveryDefault) {
    MemoryPrefs prefs;
    for (const char* key : {kBGMEnable, kSEEnable, kCardTipEnable, kJianJiuEnabel, k7PtDoubleEnable,
                            kKoiDoubleEnable, kHandFour}) {
        EXPECT_TRUE(readBoolSetting(prefs, key)) << key;
    }
    EXPECT_EQ(readComputerLevel(prefs), 0);
    EXPECT_EQ(readIntSetting(prefs, kSelectMonth), 0);
    EXPECT_EQ(readMatchRounds(prefs), 3);
    EXPECT_FALSE(readBoolSetting(prefs, kHaveReview, false));
    for (const char* key : kStatisticsKeys) EXPECT_EQ(prefs.getInt(key, 0), 0);
    EXPECT_TRUE(prefs.entries().empty());  // reading creates nothing
}

// Only the word false, in any letter case and with blanks around it, switches a setting off. Other
// text falls back to the default, so even "0" reads as true here.
TEST(Settings, BooleanTextParsing) {
    struct Case {
        const char* stored;
        bool value;
    } cases[] = {{"False", false}, {"false", false}, {"FALSE", false}, {" false\t", false},
                 {"True", true},   {"tRuE", true},   {"yes", true},    {"0", true},
                 {"", true}};  // not boolean text: the default
    for (const auto& c : cases) {
        LogCapture log;
        MemoryPrefs prefs;
        prefs.setText(kSEEnable, c.stored);
        EXPECT_EQ(readBoolSetting(prefs, kSEEnable), c.value) << '"' << c.stored << '"';
    }
    MemoryPrefs prefs;
    prefs.setText(kHaveReview, "garbage");
    LogCapture log;
    // The same kind of fallback with a default of false, which shows that unusable text does not
    // simply mean true.
    EXPECT_FALSE(readBoolSetting(prefs, kHaveReview, false));  // its default is False
    EXPECT_TRUE(log.contains(kHaveReview));
}

TEST(Settings, EveryWriteIsFlushedAtOnce) {
    MemoryPrefs prefs;
    writeBoolSetting(prefs, kCardTipEnable, false);
    EXPECT_EQ(prefs.getText(kCardTipEnable, ""), "False");
    EXPECT_EQ(prefs.flushCount(), 1);
    writeBoolSetting(prefs, kCardTipEnable, true);
    EXPECT_EQ(prefs.getText(kCardTipEnable, ""), "True");
    EXPECT_EQ(prefs.flushCount(), 2);
    writeIntSetting(prefs, kSelectMonth, 2);
    EXPECT_EQ(prefs.getText(kSelectMonth, ""), "2");
    EXPECT_EQ(prefs.flushCount(), 3);
}

// Text that is not a plain whole number, or overflows like 99999999999, gives level 0, while 12,
// 13 and -4 give 2. For rounds, 0, 1 and 2 select 3, 6 and 12; a stored 12 is taken as 12 rounds,
// and 13 falls back to 3.
TEST(Settings, IntegerSettingsAndTheirRepairs) {
    struct Case {
        const char* stored;
        int level;
        int rounds;
    } cases[] = {{"0", 0, 3}, {"1", 1, 6},   {"2", 2, 12},         {" 2 ", 0, 3}, {"+1", 0, 3},
                 {"3", 3, 3}, {"12", 2, 12}, {"13", 2, 3},         {"-4", 2, 3},  {"x", 0, 3},
                 {"", 0, 3},  {"1.5", 0, 3}, {"99999999999", 0, 3}};
    for (const auto& c : cases) {
        LogCapture log;
        MemoryPrefs prefs;
        prefs.setText(kComputerLevel, c.stored);
        prefs.setText(kSelectMonth, c.stored);
        EXPECT_EQ(readComputerLevel(prefs), c.level) << '"' << c.stored << '"';
        EXPECT_EQ(readMatchRounds(prefs), c.rounds) << '"' << c.stored << '"';
        EXPECT_EQ(readHouseRules(prefs).rounds, c.rounds) << '"' << c.stored << '"';
    }
}

TEST(Settings, EmptyComputerLevelIsWrittenBackAsEasy) {
    MemoryPrefs prefs;
    EXPECT_TRUE(repairComputerLevel(prefs));  // never written
    // The "?" default would show up if the key were still missing, so "0" proves that it was
    // written.
    EXPECT_EQ(prefs.getText(kComputerLevel, "?"), "0");
    prefs.setText(kComputerLevel, "");
    EXPECT_TRUE(repairComputerLevel(prefs));
    EXPECT_EQ(prefs.getText(kComputerLevel, "?"), "0");
    prefs.setText(kComputerLevel, "2");
    // False reports that nothing needed repair, and the stored level stays.
    EXPECT_FALSE(repairComputerLevel(prefs));
    EXPECT_EQ(prefs.getText(kComputerLevel, "?"), "2");
    EXPECT_EQ(prefs.flushCount(), 0);
}

TEST(Counters, AddOneAndKeepTheLarger) {
    MemoryPrefs prefs;
    recordAddOne(prefs, GameInfo::kGameCount);
    recordAddOne(prefs, GameInfo::kGameCount);
    EXPECT_EQ(prefs.getInt(GameInfo::kGameCount, 0), 2);
    recordMax(prefs, GameInfo::kScore, 5);
    // A smaller score must not replace the stored 5.
    recordMax(prefs, GameInfo::kScore, 3);
    EXPECT_EQ(prefs.getInt(GameInfo::kScore, 0), 5);
    prefs.setText(GameInfo::kWinCount, "junk");  // not an integer: reads as 0
    // The unreadable text counts as 0, so adding one replaces it with 1 and the counter works
    // again.
    recordAddOne(prefs, GameInfo::kWinCount);
    EXPECT_EQ(prefs.getInt(GameInfo::kWinCount, 0), 1);
    EXPECT_EQ(prefs.flushCount(), 0);
}

}  // namespace
}  // namespace koikoi
