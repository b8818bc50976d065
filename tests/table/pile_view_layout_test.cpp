#include <gtest/gtest.h>

#include "table/PileViewLayout.h"

namespace koikoi::table {
namespace {

TEST(PileViewLayout, RowsAndStepsForPileSizesAndWidths) {
    struct Case {
        int n;
        float visible;
        float step;
        int columns, rows;
        float span;
    };
    const Case cases[] = {
        {1, 15.41f, 2.98f, 1, 1, 2.98f},
        {5, 15.41f, 2.98f, 5, 1, 14.9f},     // fits at full width
        {6, 15.41f, 2.466f, 6, 1, 15.31f},   // squeezed into one row
        {10, 15.41f, 1.9867f, 7, 2, 14.90f},  // ten ribbons: two rows of seven columns
        {24, 15.41f, 1.9867f, 7, 4, 14.90f},
        {6, 17.511f, 2.8862f, 6, 1, 17.411f},  // a tablet's wider table
        {10, 10.0f, 1.9867f, 4, 3, 8.94f},     // a narrow table: fewer columns
        {3, 4.0f, 1.9867f, 1, 3, 2.98f},       // not even two columns fit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " cards on " << c.visible);
        const PileViewLayout l = pileViewLayout(c.n, 1.49f, c.visible);
        EXPECT_NEAR(l.step, c.step, 1e-3f);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.rows, c.rows);
        EXPECT_NEAR(l.span, c.span, 1e-2f);
    }
}

TEST(PileViewLayout, BlockIsCentredOnTheTable) {
    const float centerY = 1.55f;
    const PileViewLayout five = pileViewLayout(5, 1.49f, 15.41f);
    EXPECT_NEAR(five.cardPosition(0, 1.49f, 2.32f, centerY).x, -5.96f, 1e-4f);
    EXPECT_NEAR(five.cardPosition(4, 1.49f, 2.32f, centerY).x, 5.96f, 1e-4f);
    EXPECT_NEAR(five.cardPosition(2, 1.49f, 2.32f, centerY).y, centerY, 1e-5f);

    const PileViewLayout ten = pileViewLayout(10, 1.49f, 15.41f);
    const Vec3 first = ten.cardPosition(0, 1.49f, 2.32f, centerY);
    const Vec3 eighth = ten.cardPosition(7, 1.49f, 2.32f, centerY);
    EXPECT_NEAR(first.y, centerY + 2.32f, 1e-4f);  // rows one double card apart
    EXPECT_NEAR(eighth.y, centerY - 2.32f, 1e-4f);
    EXPECT_NEAR(eighth.x, first.x, 1e-5f);        // the second row starts below the first
    EXPECT_NEAR(first.x + ten.span / 2 - 1.49f, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace koikoi::table
