/*
 * Checks the lookups that place an announcement's parts, with no table or engine behind them:
 * where the digits and the unit stand, which kinds share a background, and which integers name a
 * kind.
 */
#include <gtest/gtest.h>

#include "table/AnnouncementKinds.h"

namespace koikoi::table {
namespace {

TEST(NumberDisplay, OneAndTwoDigitLayouts) {
    struct Case {
        int num;
        bool tens;
        int tensDigit, onesDigit;
        float tensX, onesX, unitX;
    };
    // The layout changes between 9 and 10: up to 9 the ones digit sits at -0.78, and from 10 it
    // moves to 0, beside the tens at -1.56.
    const Case cases[] = {
        {0, false, 0, 0, 0.0f, -0.78f, 1.29f},  {6, false, 0, 6, 0.0f, -0.78f, 1.29f},
        {9, false, 0, 9, 0.0f, -0.78f, 1.29f},  {10, true, 1, 0, -1.56f, 0.0f, 2.07f},
        {24, true, 2, 4, -1.56f, 0.0f, 2.07f},  {99, true, 9, 9, -1.56f, 0.0f, 2.07f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        const NumberLayout l = numberLayout(c.num);
        EXPECT_EQ(l.tensShown, c.tens);
        // Below 10 only the hiding of the tens digit is checked, not the value left in it.
        if (c.tens) {
            EXPECT_EQ(l.tens, c.tensDigit);
        }
        EXPECT_EQ(l.ones, c.onesDigit);
        EXPECT_FLOAT_EQ(l.tensX, c.tensX);
        EXPECT_FLOAT_EQ(l.onesX, c.onesX);
        EXPECT_FLOAT_EQ(l.unitX, c.unitX);
    }
}

TEST(AnnouncementKinds, SharedBackgroundsAndWordPlaces) {
    // Red and blue ribbons share a background but not their words.
    const AnnouncementLook& red = announcementLook(Anim::chiduan);
    const AnnouncementLook& blue = announcementLook(Anim::qingduan);
    EXPECT_EQ(red.background, blue.background);
    EXPECT_NE(red.words[0], blue.words[0]);
    EXPECT_EQ(announcementLook(Anim::threeLight).background,
              announcementLook(Anim::fiveLight).background);
    const AnnouncementLook& rain = announcementLook(Anim::rainFourLight);
    EXPECT_FLOAT_EQ(wordX(rain, 0), -1.53f);
    EXPECT_FLOAT_EQ(wordX(rain, 2), 1.53f);
    EXPECT_FLOAT_EQ(wordX(red, 1), 0.0f);
    // 11 is the last kind, so 12 and -1 try both sides of the range.
    EXPECT_FALSE(isAnim(12));
    EXPECT_FALSE(isAnim(-1));
    EXPECT_TRUE(isAnim(11));
}

}  // namespace
}  // namespace koikoi::table
