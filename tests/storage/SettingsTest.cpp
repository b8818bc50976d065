#include "storage/Settings.h"

#include <gtest/gtest.h>

#include "base/Log.h"
#include "storage/MemoryPrefs.h"
#include "storage/Statistics.h"

namespace koikoi {
namespace {

TEST(Settings, FreshStoreReadsEveryDefault) {
    MemoryPrefs prefs;
    Settings s(prefs);
    EXPECT_TRUE(s.backgroundMusic());
    EXPECT_TRUE(s.soundEffects());
    EXPECT_TRUE(s.cardTips());
    EXPECT_TRUE(s.jianJiu());
    EXPECT_TRUE(s.jianJiuForComputer());
    EXPECT_TRUE(s.sevenPointDouble());
    EXPECT_TRUE(s.koiDouble());
    EXPECT_TRUE(s.handFour());
    EXPECT_EQ(s.computerLevel(), 0);
    EXPECT_EQ(s.selectMonth(), 0);
    EXPECT_EQ(s.roundsPerMatch(), 3);
    EXPECT_FALSE(s.haveReview());
    EXPECT_FALSE(s.backgroundMusicIfSet().has_value());
    for (const char* key : kStatisticsKeys) EXPECT_EQ(prefs.getInt(key, 0), 0);
    EXPECT_TRUE(prefs.entries().empty());  // reading creates nothing
}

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
        EXPECT_EQ(Settings(prefs).soundEffects(), c.value) << '"' << c.stored << '"';
    }
    MemoryPrefs prefs;
    prefs.setText(kHaveReview, "garbage");
    LogCapture log;
    EXPECT_FALSE(Settings(prefs).haveReview());  // its default is False
    EXPECT_TRUE(log.contains(kHaveReview));
}

TEST(Settings, EveryWriteIsFlushedAtOnce) {
    MemoryPrefs prefs;
    Settings s(prefs);
    s.setCardTips(false);
    EXPECT_EQ(prefs.getText(kCardTipEnable, ""), "False");
    EXPECT_EQ(prefs.flushCount(), 1);
    s.setCardTips(true);
    EXPECT_EQ(prefs.getText(kCardTipEnable, ""), "True");
    EXPECT_EQ(prefs.flushCount(), 2);
    s.setSelectMonth(2);
    EXPECT_EQ(prefs.getText(kSelectMonth, ""), "2");
    EXPECT_EQ(prefs.flushCount(), 3);
    s.setHaveReview(true);  // not a setting: persisted with the next flush
    EXPECT_EQ(prefs.flushCount(), 3);
    EXPECT_TRUE(s.haveReview());
}

TEST(Settings, IntegerSettingsAndTheirRepairs) {
    struct Case {
        const char* stored;
        int level;
        int rounds;
    } cases[] = {{"0", 0, 3}, {"1", 1, 6},   {"2", 2, 12},  {" 2 ", 2, 12},
                 {"3", 2, 3}, {"12", 2, 12}, {"13", 2, 3},  {"-4", 2, 3},
                 {"x", 0, 3}, {"", 0, 3},    {"1.5", 0, 3}, {"99999999999", 0, 3}};
    for (const auto& c : cases) {
        LogCapture log;
        MemoryPrefs prefs;
        prefs.setText(kComputerLevel, c.stored);
        prefs.setText(kSelectMonth, c.stored);
        Settings s(prefs);
        EXPECT_EQ(s.computerLevel(), c.level) << '"' << c.stored << '"';
        EXPECT_EQ(s.roundsPerMatch(), c.rounds) << '"' << c.stored << '"';
    }
}

TEST(Settings, EmptyComputerLevelIsWrittenBackAsEasy) {
    MemoryPrefs prefs;
    Settings s(prefs);
    EXPECT_TRUE(s.repairComputerLevel());  // never written
    EXPECT_EQ(prefs.getText(kComputerLevel, "?"), "0");
    prefs.setText(kComputerLevel, "");
    EXPECT_TRUE(s.repairComputerLevel());
    EXPECT_EQ(prefs.getText(kComputerLevel, "?"), "0");
    prefs.setText(kComputerLevel, "2");
    EXPECT_FALSE(s.repairComputerLevel());
    EXPECT_EQ(prefs.getText(kComputerLevel, "?"), "2");
    EXPECT_EQ(prefs.flushCount(), 0);
}

TEST(Settings, ReadersWithoutADefault) {
    MemoryPrefs prefs;
    Settings s(prefs);
    prefs.setText(kJianJiuEnabel, "");
    EXPECT_TRUE(s.jianJiuForComputer());
    EXPECT_TRUE(s.jianJiu());  // the empty text is not boolean text: default True
    prefs.setText(kJianJiuEnabel, "false");
    EXPECT_FALSE(s.jianJiuForComputer());
    EXPECT_FALSE(s.jianJiu());

    prefs.setText(kBGMEnable, "False");
    EXPECT_EQ(s.backgroundMusicIfSet(), false);
    prefs.setText(kBGMEnable, "");
    EXPECT_FALSE(s.backgroundMusicIfSet().has_value());
}

TEST(Counters, AddOneAndKeepTheLarger) {
    MemoryPrefs prefs;
    recordAddOne(prefs, GameInfo::kGameCount);
    recordAddOne(prefs, GameInfo::kGameCount);
    EXPECT_EQ(prefs.getInt(GameInfo::kGameCount, 0), 2);
    recordMax(prefs, GameInfo::kScore, 5);
    recordMax(prefs, GameInfo::kScore, 3);
    EXPECT_EQ(prefs.getInt(GameInfo::kScore, 0), 5);
    prefs.setText(GameInfo::kWinCount, "junk");  // not an integer: reads as 0
    recordAddOne(prefs, GameInfo::kWinCount);
    EXPECT_EQ(prefs.getInt(GameInfo::kWinCount, 0), 1);
    EXPECT_EQ(prefs.flushCount(), 0);
}

}  // namespace
}  // namespace koikoi
